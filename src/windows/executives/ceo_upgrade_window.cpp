/*
 * Shows one executive and sells its levels. OpenWindow stores the executive in the single instance
 * before opening, because OnPreOpen fills the window from it through Refresh. A click on the
 * button goes through BuyExecutiveLevel and then draws everything again.
 */
#include "windows/executives/ceo_upgrade_window.h"

#include "economy/executives/ceo_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "windows/executives/ceo_actions.h"

void CEOUpgradeWindow::OpenWindow(CEOInfo& info) {
    Instance().ceoInfo = &info;
    WindowMgr::OpenWindow<CEOUpgradeWindow>();
}

void CEOUpgradeWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    btnHire = Get<Button>("Root/BG/btnHire");
    imgIcon = Get<Image>("Root/BG/icon");
    txtTitle = Get<Label>("Root/BG/title");
    txtDesc = Get<Label>("Root/BG/Text (1)");
    txtSkillDesc = Get<Label>("Root/BG/Text (2)");
    txtCost = Get<Label>("Root/BG/btnHire/txtCount");
    stars = At("Root/BG/stars");
}

void CEOUpgradeWindow::InitMsg() {
    Listen(*btnClose, &CEOUpgradeWindow::ClickAndClose);
    Listen(*btnHire, &CEOUpgradeWindow::OnHireClick);
}

void CEOUpgradeWindow::Refresh() {
    if (!ceoInfo) return;
    Util::SetText(txtTitle, ceoInfo->GetName());
    txtSkillDesc->SetText(GetSkillLines(*ceoInfo));
    Util::SetSprite(*imgIcon, ceoInfo->GetCEOIcon());
    Util::SetText(txtDesc, ceoInfo->refCEO->Desc);
    txtCost->SetText(ceoInfo->IsMax() ? "Max" : AcNumMgr::ACNum(ceoInfo->GetCost()));
    btnHire->SetActive(!ceoInfo->IsMax());
    // Star i is lit while i is below the level: at level 2, stars 0 and 1 are on and the rest off.
    // Each child of the row needs a node named "on".
    for (int i = 0; i < stars->ChildCount(); ++i) stars->Child(i).At("on").SetActive(i < ceoInfo->Lv());
}

void CEOUpgradeWindow::OnHireClick() {
    if (!ceoInfo) return;
    BuyExecutiveLevel(*ceoInfo);
    // The window does not listen for CEOUpgrade, so it has to redraw itself after a purchase.
    Refresh();
}
