#pragma once

#include <deque>

#include "framework/settings/lang_btn_view.h"
#include "framework/ui/base_window_wrapper.h"

/// The list of languages, each in its own script.
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
private:
    void InitCtrl() override;
    void InitMsg() override;
    void OnPreOpen() override;

    Handle<Button> btnClose;
    std::deque<LangBtnView> btnViewList;  // listeners point into it
};
