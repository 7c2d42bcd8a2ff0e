#pragma once

#include "framework/prelude.h"
#include "framework/settings/language_id.h"

/// One button of the language list.
class LangBtnView : public Tracked {
public:
    LangBtnView(Node& view, LanguageId language);

    /// Marks it when its language is the current one.
    void Refresh();

private:
    void OnClick();

    Handle<Node> go;
    LanguageId lang;
};
