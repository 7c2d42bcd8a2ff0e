/*
 * Finds the text for a key in the current language. The key picks a row, the language picks a
 * cell, and a missing row or an empty cell gives back the key itself. One table of columns serves
 * both loading and lookup, so the two cannot disagree.
 */
#include "framework/settings/ref_language.h"

#include "framework/settings/settings_mgr.h"

namespace {

struct LanguageColumn {
    LanguageId language;
    const char* name;
    std::string RefLanguage::*cell;
};

// A language without a line here reads the `Key` column, as English does.
constexpr LanguageColumn columns[] = {
    {LanguageId::English, "Key", &RefLanguage::Key},
    {LanguageId::ChineseSimplified, "CN", &RefLanguage::CN},
    {LanguageId::German, "DE", &RefLanguage::DE},
    {LanguageId::Spanish, "ES", &RefLanguage::ES},
    {LanguageId::French, "FR", &RefLanguage::FR},
    {LanguageId::Indonesian, "ID", &RefLanguage::ID},
    {LanguageId::Italian, "IT", &RefLanguage::IT},
    {LanguageId::Japanese, "JA", &RefLanguage::JA},
    {LanguageId::Korean, "KO", &RefLanguage::KO},
    {LanguageId::Portuguese, "PT", &RefLanguage::PT},
    {LanguageId::Russian, "RU", &RefLanguage::RU},
    {LanguageId::Thai, "TH", &RefLanguage::TH},
    {LanguageId::Turkish, "TR", &RefLanguage::TR},
    {LanguageId::Vietnamese, "VI", &RefLanguage::VI},
    {LanguageId::ChineseTraditional, "ZH_TW", &RefLanguage::ZH_TW},
};

std::string WithLineBreaks(std::string text) {
    // Two characters, a backslash and an "n", as typed in a table cell; each pair becomes one real
    // line break.
    constexpr std::string_view written = "\\n";
    for (auto at = text.find(written); at != text.npos; at = text.find(written, at)) {
        text.replace(at, written.size(), "\n");
    }
    return text;
}

}  // namespace

std::string RefLanguage::GetValue(const std::string& key) {
    const RefLanguage* row = key.empty() ? nullptr : cacheMap.Find(key);
    if (!row) return key;
    const std::string& cell = row->Column(SettingsMgr::CurLang());
    return cell.empty() ? key : WithLineBreaks(cell);
}

std::string RefLanguage::GetValueParam(const std::string& key, std::span<const FormatArg> objs) {
    const std::string text = GetValue(key);
    // Without arguments the text skips formatting, so a "{0}" in it stays as written.
    return objs.empty() ? text : FormatList(text, objs);
}

void RefLanguage::LoadByLine(const RefLine& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    for (const LanguageColumn& column : columns) this->*column.cell = GetString(column.name);
}

const std::string& RefLanguage::Column(LanguageId language) const {
    // `Chinese` has no line in the table and shares the column of `ChineseSimplified`.
    if (language == LanguageId::Chinese) return CN;
    for (const LanguageColumn& column : columns) {
        if (column.language == language) return this->*column.cell;
    }
    return Key;
}
