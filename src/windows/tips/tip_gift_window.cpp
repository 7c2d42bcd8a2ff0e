/*
 * Offers a cash gift at its plain worth, or multiplied by adMul for watching an advertisement.
 * Refresh sets the amounts and hides the plain button for plainDelay seconds. Both buttons end in
 * CollectReward, which pays once per gift and closes the window.
 */
#include "windows/tips/tip_gift_window.h"

#include "economy/currency_mgr.h"
#include "framework/core/send.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr int flyingCoins = 10;

}  // namespace

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    const Node& bg = At("Root/BG");
    txtDesc = bg.Get<Label>("txtDesc");
    txtRewardCount = bg.Get<Label>("txtCount");
    btnAD = bg.Get<Button>("btnAD");
    txtADReward = bg.Get<Label>("btnAD/txtCount");
    bg.Get<Label>("btnAD/layout/txtMul").SetText(Format("x{0}", adMul));
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    Listen(*btnAD, &TipGiftWindow::OnADClick);
}

void TipGiftWindow::Refresh() {
    reward = tipInfo->GetRewardCount();
    paid = false;
    Util::SetText(txtTitle, "RANDOM GIFT");
    Util::SetSprite(*imgIcon, tipInfo->GetIconStr(true, 0));
    Util::SetText(txtDesc, tipInfo->refTipGift->Desc);
    txtRewardCount->SetText(AcNumMgr::ACNum(reward));
    txtADReward->SetText(AcNumMgr::ACNum(reward * adMul));

    btnOK->SetActive(false);
    // A timer still running from an earlier gift would bring the button up too soon for this one.
    coDelay.Stop();
    coDelay = Invoke(plainDelay, [this] { btnOK->SetActive(true); });
}

void TipGiftWindow::OnOKClick() {
    TipInfoWindow::OnOKClick();
    CollectReward(1);
}

void TipGiftWindow::OnADClick() {
    SoundMgr::PlaySound("click");
    ZTAdMgr::Instance().ShowRewardAD(ADType::TipGift,
                                     [window = Handle<TipGiftWindow>(this)] { window->CollectReward(adMul); });
}

void TipGiftWindow::CollectReward(float mul) {
    // An OK click and a finished advertisement can both arrive for one gift; the first sets paid
    // and the later one leaves here. With a reward of 50, OK pays 50 and the advertisement 500.
    if (std::exchange(paid, true)) return;
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, btnAD->node().Position(), flyingCoins);
    CurrencyMgr::Instance().AddCoin(reward * mul);
    CloseWindow();
}
