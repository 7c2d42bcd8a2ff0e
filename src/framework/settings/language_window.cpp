/*
 * Builds one button for each entry of `languageDic` from a hidden template, and refreshes their
 * marks before each opening.
 */
#include "framework/settings/language_window.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/settings/settings_mgr.h"

void LanguageWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    Node& viewTemplate = At("Root/BG/Bg/Layout/Button");
    viewTemplate.SetActive(false);
    for (const auto& [lang, name] : SettingsMgr::Instance().languageDic) {
        // The copies join the template under its own parent, in the order of `languageDic`.
        btnViewList.emplace_back(Scene::Clone(viewTemplate, *viewTemplate.Parent()), lang);
    }
}

void LanguageWindow::InitMsg() {
    Listen(*btnClose, &LanguageWindow::ClickAndClose);
}

void LanguageWindow::OnPreOpen() {
    for (LangBtnView& view : btnViewList) view.Refresh();
}
