/*
 * Turns a cloned node into the button of one language, whose click sets that language before
 * closing the list.
 */
#include "framework/settings/lang_btn_view.h"

#include "engine/core/enum_names.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/settings/language_window.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

LangBtnView::LangBtnView(Node& view, LanguageId language) : go(view), lang(language) {
    view.name = EnumName(lang);
    view.Get<Label>("Text").SetText(SettingsMgr::Instance().GetLanguageDesc(lang));
    // The template in `LanguageWindow` is hidden, so its copy has to be shown.
    view.SetActive(true);
    Util::AddListener(view.Get<Button>(), this, &LangBtnView::OnClick);
}

// Sets the mark both ways, so the button of the former language loses it.
void LangBtnView::Refresh() {
    go->At("Current").SetActive(lang == SettingsMgr::CurLang());
}

void LangBtnView::OnClick() {
    SoundMgr::PlaySound("click");
    SettingsMgr::SetCurLang(lang);
    WindowMgr::CloseWindow<LanguageWindow>();
}
