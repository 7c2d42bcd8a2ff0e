/*
 * Pays the task reward, once plain or multiplied after an advertisement. OpenWindow stores what is
 * to run after paying, and all the buttons end in Collect, which pays, runs that action and closes
 * the window.
 */
#include "farm/windows/farm_reward_window.h"

#include "economy/currency_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/model/farm_mgr.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "services/ads/zt_ad_mgr.h"

void FarmRewardWindow::OpenWindow(std::function<void()> afterPaying) {
    Instance().action = std::move(afterPaying);
    WindowMgr::OpenWindow<FarmRewardWindow>();
}

void FarmRewardWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    txtReward = bg.Get<Label>("missionsBg/txtCount");
    btnClose = bg.Get<Button>("btnClose");
    btnCollect = bg.Get<Button>("btnDiamond");
    btnAD = bg.Get<Button>("btnAD");
}

void FarmRewardWindow::OnPreOpen() {
    ++opening;
    txtReward->SetText(NumberText(FarmMgr::taskReward));
}

void FarmRewardWindow::InitMsg() {
    Listen(*btnClose, &FarmRewardWindow::OnCollectClick);
    Listen(*btnCollect, &FarmRewardWindow::OnCollectClick);
    Listen(*btnAD, &FarmRewardWindow::OnADClick);
}

void FarmRewardWindow::OnADClick() {
    // Captures the number of this opening by value, so the callback can tell later whether the
    // window has been opened again since.
    ZTAdMgr::Instance().ShowRewardAD(ADType::FarmTaskReward, [asked = opening] { Instance().SuccessAD(asked); });
}

void FarmRewardWindow::SuccessAD(int askedAtOpening) {
    if (askedAtOpening == opening) Collect(adMul);
}

void FarmRewardWindow::Collect(int mul) {
    // A click or a finished advertisement that comes after the window has closed pays nothing.
    if (!HasOpen()) return;
    SoundMgr::PlaySound("cost");
    // With a reward of 20, the close and collect buttons pay 20, and the advertisement pays 20 * 5
    // = 100.
    const int amount = FarmMgr::taskReward * mul;
    CurrencyMgr::Instance().AddDiamond(amount);
    if (action) action();
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, node().Position(), amount);
    CloseWindow();
}
