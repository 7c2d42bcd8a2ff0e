/*
 * Shows a piece of advice and, for research, shop and spin, opens the window it is about before
 * closing itself.
 */
#include "windows/tips/tip_guide_window.h"

#include "economy/research/upgrade_mgr.h"
#include "framework/tools/util.h"
#include "windows/research/upgrade_window.h"
#include "windows/shop/shop_window.h"
#include "windows/spin/spin_window.h"

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = Get<Label>("Root/BG/txtDesc");
}

void TipGuideWindow::Refresh() {
    const TipGuideType type = tipInfo->refTipGuide->TipGuideType;
    // These three types must match the cases in OnOKClick, or the button would promise GO and
    // merely close, or say OK and lead away.
    const bool leadsOn = type == TipGuideType::Research || type == TipGuideType::Shop || type == TipGuideType::Spin;
    Util::SetText(txtDesc, tipInfo->refTipGuide->Desc);
    Util::SetSprite(*imgIcon, tipInfo->GetIconStr(false, 0));
    Util::SetText(txtBtn, leadsOn ? "GO" : "OK");
}

void TipGuideWindow::OnOKClick() {
    TipInfoWindow::OnOKClick();
    switch (tipInfo->refTipGuide->TipGuideType) {
        case TipGuideType::Shop: ShopWindow::OpenWindow(); break;
        case TipGuideType::Research: UpgradeWindow::OpenWindow(UpgradeMgr::Instance().GetCanUpgradeLine()); break;
        case TipGuideType::Spin: WindowMgr::OpenWindow<SpinWindow>(); break;
        // Other advice has nowhere to lead, so the click just closes the window.
        default: break;
    }
    CloseWindow();
}
