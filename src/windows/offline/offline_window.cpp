/*
 * Turns time away into coins. OpenWindow works out the reward and writes the labels before the
 * window is shown, and the three buttons then lead to Collect with a multiplier of 1, 2 or 3.
 * Collect is the single place that pays, and it closes the window, which keeps a later call from
 * paying again.
 */
#include "windows/offline/offline_window.h"

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr int hour = 3600;  // seconds
constexpr int adMul = 2;
constexpr int diamondMul = 3;
constexpr int flyingCoins = 5;  // for each time that the reward is paid

}  // namespace

void OfflineWindow::OpenWindow(std::int64_t offTime) {
    const auto seconds = static_cast<double>(offTime);
    // With an income of 10 per second, 600 seconds away and ad_reward_mul at 0.5, the reward is
    // 3000.
    const double reward = FactoryMgr::Instance().secondIncome * seconds * JsonMgr::Instance().jsonInfo.ad_reward_mul;
    // Covers no income as well as a zero or negative time.
    if (reward <= 0) return;

    OfflineWindow& window = Instance();
    window.reward = reward;
    // The labels are written before the window opens, so InitCtrl must have bound them by then.
    window.txtCount->SetText(AcNumMgr::ACNum(reward));
    window.txtCost->SetText(NumberText(diamondCost));
    // Hours are not wrapped into days: 7500 seconds give 2 hours with 300 seconds left for
    // GetTimeDesc, and 90000 give 25 hours.
    Util::SetText(window.txtDesc, "Your animals kept working for {0}",
                  Format("{0}:{1}", offTime / hour, ToolMgr::GetTimeDesc(offTime % hour, true)));
    WindowMgr::OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    btnClose = bg.Get<Button>("btnClose");
    btnAD = bg.Get<Button>("btnAD");
    btnDiamond = bg.Get<Button>("btnDiamond");
    txtCount = bg.Get<Label>("missionsBg/txtCount");
    txtCost = bg.Get<Label>("btnDiamond/txtCount");
    txtDesc = bg.Get<Label>("txtDesc");
}

void OfflineWindow::OnOpen() {
    ZTAdMgr::TrackEvent("ad_Offline_BtnDisplay");
}

void OfflineWindow::InitMsg() {
    Listen(*btnClose, &OfflineWindow::OnCloseClick);
    Listen(*btnAD, &OfflineWindow::OnADClick);
    Listen(*btnDiamond, &OfflineWindow::OnDiamondClick);
}

void OfflineWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    Collect(1);
}

void OfflineWindow::OnADClick() {
    // The reward arrives later, so the callback goes through Collect, which pays nothing if the
    // window has been closed meanwhile.
    ZTAdMgr::Instance().ShowRewardAD(ADType::Offline,
                                     [window = Handle<OfflineWindow>(this)] { window->Collect(adMul); });
}

void OfflineWindow::OnDiamondClick() {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    // A balance of exactly diamondCost is enough, and the test keeps the deduction from going
    // below zero.
    if (wallet.Diamond() < diamondCost) return MsgTipWindow::ShowTip("Not much diamonds");
    wallet.AddDiamond(-diamondCost);
    Collect(diamondMul);
}

void OfflineWindow::Collect(int mul) {
    if (!HasOpen()) return;
    SoundMgr::PlaySound("cost");
    CurrencyMgr::Instance().AddCoin(reward * mul);
    // The number of flying coins is 5, 10 or 15 by multiplier and does not depend on the amount,
    // which AddCoin has already credited.
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, node().Position(), flyingCoins * mul);
    CloseWindow();
}
