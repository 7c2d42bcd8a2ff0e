/*
 * Shows a tip as a bubble and, on a tap, opens the window that suits the tip's type. Show lends
 * the bubble to a tip and Recyle frees it for the next one; the panel uses isShow to count the
 * bubbles in use and to find idle ones.
 */
#include "windows/hud/panels/tip_btn_view.h"

#include "economy/factories/factory_mgr.h"
#include "economy/tips/tip_gift_info.h"
#include "framework/tools/util.h"
#include "windows/hud/panels/tip_panel.h"
#include "windows/tips/gold_item_window.h"
#include "windows/tips/tip_gift_window.h"
#include "windows/tips/tip_guide_window.h"
#include "windows/tips/tip_news_window.h"

namespace {

void OpenGift(TipGiftInfo& gift, int factoryID) {
    switch (gift.refTipGift->TipGiftType) {
        case TipGiftType::GoldProduct: GoldItemWindow::OpenWindow(&gift, factoryID); break;
        case TipGiftType::Cash: TipGiftWindow::OpenWindow(&gift); break;
        case TipGiftType::None: break;
    }
}

}  // namespace

TipBtnView::TipBtnView(TipPanel& panel, Node& bubble)
    : tipPanel(panel), go(bubble), imgIcon(bubble.Get<Image>("BtnInformation/Image")) {
    Util::AddListener(bubble.Get<Button>("BtnInformation"), this, &TipBtnView::OnClick);
}

void TipBtnView::Show(TipInfo& tip) {
    tipInfo = &tip;
    isShow = true;
    // A gold product is later opened with the factory noted here, even if the player has moved on
    // since.
    factoryID = FactoryMgr::Instance().CurFactoryID();
    Util::SetSprite(*imgIcon, tip.GetIconStr(true, factoryID));
    go->SetAsLastSibling();
    go->SetActive(true);
}

void TipBtnView::OnClick() {
    if (!tipInfo) return;
    SoundMgr::PlaySound("click");
    switch (tipInfo->tipType) {
        case TipType::Gift: OpenGift(static_cast<TipGiftInfo&>(*tipInfo), factoryID); break;
        case TipType::News: TipNewsWindow::OpenWindow(tipInfo); break;
        case TipType::Guide: TipGuideWindow::OpenWindow(tipInfo); break;
    }
    // Comes last, because it clears the tip that the windows are given.
    Recyle();
}

void TipBtnView::Recyle() {
    tipInfo = nullptr;
    isShow = false;
    // isShow has to be false by now, as the panel counts it.
    tipPanel.RefreshHeight();
    go->SetActive(false);
}
