#pragma once

#include <span>

#include "framework/data/ref_table.h"
#include "framework/settings/language_id.h"

/// One text in every language. Its key is the English text.
class RefLanguage : public RefTable<RefLanguage, std::string> {
public:
    /// In the current language; the key itself when there is no translation.
    static std::string GetValue(const std::string& key);
    /// The same with its placeholders filled. A text with a bad placeholder is logged and shown as it is.
    static std::string GetValueParam(const std::string& key, std::span<const FormatArg> objs);
    template <class... Args>
    requires(std::is_constructible_v<FormatArg, const Args&>&&...) static std::string
        GetValueParam(const std::string& key, const Args&... args) {
        const std::initializer_list<FormatArg> objs{FormatArg(args)...};
        return GetValueParam(key, std::span(objs.begin(), objs.size()));
    }

    std::string GetFirstKeyName() const override { return "Key"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override;

    /// The cell as it is written; `Key` for a language without a column.
    const std::string& Column(LanguageId language) const;

    std::string Key, CN, DE, ES, FR, ID, IT, JA, KO, PT, RU, TH, TR, VI, ZH_TW;
};
