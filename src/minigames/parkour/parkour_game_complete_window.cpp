/*
 * Shows the result of a run and carries out the choice made there. OpenWindow stores the reward
 * first, because Refresh picks the panel and fills the text from it, and starts the cool-down
 * before the window opens. Collecting and leaving both end the game through CloseGame, while a
 * retry keeps it running.
 */
#include "minigames/parkour/parkour_game_complete_window.h"

#include "economy/currency_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "minigames/parkour/parkour_game_ctrl.h"
#include "services/ads/zt_ad_mgr.h"

namespace ParkourGame {
namespace {
constexpr int fewCoins = 5, manyCoins = 15;
}

void ParkourGameCompleteWindow::OpenWindow(double reward) {
    Instance().cashReward = reward;
    ParkourGameCtrl::Instance().GameOver(false);
    WindowMgr::OpenWindow<ParkourGameCompleteWindow>();
}

void ParkourGameCompleteWindow::InitCtrl() {
    successTr = At("Root/BG");
    txtCash = successTr->Get<Label>("iconBg/txtCash");
    btnAD = successTr->Get<Button>("btnAD");
    btnCollect = successTr->Get<Button>("btnOK");
    btnAD->Get<Label>("txtMul").SetText(Format("x{0}", adMul));

    failTr = At("Root/BG_Lose");
    btnRetry = failTr->Get<Button>("btnRetry");
    btnClose = failTr->Get<Button>("btnExit");
}

void ParkourGameCompleteWindow::InitMsg() {
    opening = std::make_unique<Tracked>();
    Listen(*btnAD, &ParkourGameCompleteWindow::OnADClick);
    Listen(*btnCollect, &ParkourGameCompleteWindow::OnCollectClick);
    Listen(*btnRetry, &ParkourGameCompleteWindow::OnRetryClick);
    Listen(*btnClose, &ParkourGameCompleteWindow::OnCloseClick);
}

// A reward above 0 shows the success panel and anything else the other one, so the two are not up
// together.
void ParkourGameCompleteWindow::Refresh() {
    successTr->SetActive(cashReward > 0);
    failTr->SetActive(cashReward <= 0);
    txtCash->SetText(AcNumMgr::ACNum(cashReward));
}

void ParkourGameCompleteWindow::WatchAD(ADType placement, void (ParkourGameCompleteWindow::*success)()) {
    ZTAdMgr::Instance().ShowRewardAD(placement, [this, success, asker = Owner(opening.get())] {
        if (asker.Alive()) (this->*success)();
    });
}

// Takes a multiplier of 1 for the plain button and 10 after an advertisement: a reward of 50 pays
// 50 or 500. With 1 an interstitial follows, with 10 it does not.
void ParkourGameCompleteWindow::Collect(float mul) {
    SoundMgr::PlaySound("cost");
    CloseGame(mul <= 1);  // first, so that the top bar is back to show the coins
    if (cashReward <= 0) return;
    CurrencyMgr::Instance().AddCoin(cashReward * mul);
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, node().Position(), mul > 1 ? manyCoins : fewCoins);
}

// Does without StartGame(false), so the run's scene, its own window and the reward rate stay.
void ParkourGameCompleteWindow::SuccessRetryAD() {
    SoundMgr::PlaySound("up");
    CloseWindow();
    ParkourGameCtrl::Instance().Retry();
}

void ParkourGameCompleteWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    CloseGame(true);
}

void ParkourGameCompleteWindow::CloseGame(bool showInterAD) {
    ParkourGameCtrl::Instance().StartGame(false);
    CloseWindow();
    if (showInterAD) ZTAdMgr::Instance().ShowInterstitialAD("ParkourGameClose", true);
}

}  // namespace ParkourGame
