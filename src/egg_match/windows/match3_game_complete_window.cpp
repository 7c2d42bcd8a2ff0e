/*
 * Shows the result of a level and leads on to the next match, a retry or the way out. OpenWindow
 * picks the win or loss panel and fills it before the window opens, OnPreOpen resets what both
 * share, and the stars light up once it is open. The reward shown is read from EggMatchCtrl's
 * gainGold, which an ad can multiply before CloseWin collects it.
 */
#include "egg_match/windows/match3_game_complete_window.h"

#include "egg_match/egg_match_ctrl.h"
#include "egg_match/turn/level_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/effects/gain_coin_ctrl.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

using namespace egg_match;

namespace {

constexpr float wayBackScale = 1.15f;
constexpr float wayBackBeat = 0.4f;  // seconds, each way

}  // namespace

void Match3GameCompleteWindow::InitCtrl() {
    winTr = At("Root/BG");
    btnWinClose = Get<Button>("Root/BG/btnExit");
    txtReward = Get<Label>("Root/BG/iconBg/bg/txtCash");
    imgReward = At("Root/BG/iconBg/bg/txtCash/Image");
    imgUnactive = At("Root/BG/btn/btnOK/unactive");
    txtRemainNum = Get<Label>("Root/BG/btn/btnOK/txtNum");
    btnADCollect = Get<Button>("Root/BG/btn/btnAD");
    // The order of the children decides which stars light first.
    for (const Handle<Node>& star : At("Root/BG/iconBg/Stars").Children()) starList.emplace_back(*star);
    failTr = At("Root/BG_Lose");
    txtFailTitle = Get<Label>("Root/BG_Lose/title");
    txtRetry = Get<Label>("Root/BG_Lose/btnRetry/txtNext");
}

void Match3GameCompleteWindow::InitMsg() {
    Listen(*btnWinClose, &Match3GameCompleteWindow::OnCloseClick, false);
    Listen(Get<Button>("Root/BG/btn/btnOK"), &Match3GameCompleteWindow::OnReStartClick, false);
    Listen(*btnADCollect, &Match3GameCompleteWindow::OnADCollectClick, false);
    // The loss panel's exit shares its handler with the win panel's, so CloseWin collects the gain
    // after a loss as well.
    Listen(Get<Button>("Root/BG_Lose/btnExit"), &Match3GameCompleteWindow::OnCloseClick, false);
    Listen(Get<Button>("Root/BG_Lose/btnRetry"), &Match3GameCompleteWindow::OnRetryClick, false);
}

// Writes to the controls before opening, so InitCtrl must have run. A loss also needs a living
// LevelManager, whose state picks the title and whose kind of limit picks the retry text.
void Match3GameCompleteWindow::OpenWindow(bool win) {
    winTr->SetActive(win);
    failTr->SetActive(!win);
    if (win) {
        RefreshReward();
        btnADCollect->SetActive(true);
    } else {
        const LevelManager& manager = *LevelManager::Instance;
        Util::SetText(txtFailTitle, manager.gameStatus == M3GameState::BombFailed ? "BOMB EXPLOADED" : "FAIL");
        if (manager.levelData.IsTimed()) {
            Util::SetText(txtRetry, "Time +{0}", EggMatchCtrl::retryTimer);
        } else {
            Util::SetText(txtRetry, "Move +{0}", EggMatchCtrl::retryMoves);
        }
    }
    WindowMgr::OpenWindow<Match3GameCompleteWindow>();
}

void Match3GameCompleteWindow::OnPreOpen() {
    StopWayBack();
    const int chances = EggMatchCtrl::Instance().MatchChance();
    txtRemainNum->SetText(NumberText(chances));
    imgUnactive->SetActive(chances <= 0);
    // Puts all stars out, so that OnOpen can light the earned ones.
    ShowStar(false);
}

void Match3GameCompleteWindow::OnFrame() {
    // After a skipped win the last coins are still arriving.
    if (HasOpen()) RefreshReward();
}

void Match3GameCompleteWindow::RefreshReward() const {
    txtReward->SetText(AcNumMgr::ACNum(EggMatchCtrl::Instance().gainGold));
}

void Match3GameCompleteWindow::ShowStar(bool show) const {
    const int earned = show && LevelManager::Instance ? LevelManager::Instance->stars : 0;
    // With two stars earned, indexes 0 and 1 light up and the rest stay dark. Without a
    // LevelManager none do.
    for (int i = 0; i < std::ssize(starList); ++i) starList[i].ShowStar(i < earned);
}

void Match3GameCompleteWindow::CloseWin() {
    EggMatchCtrl::Instance().CollectGain(1);
    CloseWindow();
    ZTAdMgr::Instance().ShowInterstitialAD("EggMatch", true);
}

void Match3GameCompleteWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    EggMatchCtrl::Instance().StartMatch(false);
    CloseWin();
}

void Match3GameCompleteWindow::OnReStartClick() {
    SoundMgr::PlaySound("click");
    EggMatchCtrl::Instance().StartMatch(true);
    if (EggMatchCtrl::Instance().MatchChance() > 0) {
        CloseWin();
    } else {
        ShowWayBack();
    }
}

// Further clicks while the button is beating change nothing, so only one tween drives its scale.
void Match3GameCompleteWindow::ShowWayBack() {
    if (wayBack.Running()) return;
    wayBack = Tween::Scale(btnWinClose->node(), wayBackScale, wayBackBeat)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(Tween::forever, LoopType::Yoyo);
}

void Match3GameCompleteWindow::StopWayBack() {
    wayBack.Kill();
    // The beat can be stopped anywhere between 1 and 1.15, so the scale is put back by hand.
    btnWinClose->node().SetLocalScale(1);
}

void Match3GameCompleteWindow::OnPreClose() {
    StopWayBack();
}

void Match3GameCompleteWindow::OnADCollectClick() {
    SoundMgr::PlaySound("click");
    ZTAdMgr::Instance().ShowRewardAD(ADType::M3GCollect, [this] { SuccessADCollect(); });
}

// Runs from the ad's callback. A gain of 40 becomes 200, and hiding the button keeps it from being
// multiplied twice; OpenWindow shows it again on the next win. The 10 coins belong to the flying
// effect, not to the reward.
void Match3GameCompleteWindow::SuccessADCollect() {
    constexpr int multiplier = 5;
    constexpr int coins = 10;
    EggMatchCtrl::Instance().gainGold *= multiplier;
    RefreshReward();
    btnADCollect->SetActive(false);
    GainCoinCtrl::Instance().ShowFlyEffect(0, btnADCollect->node().Position(), imgReward->Position(), coins, "coin_02");
}

void Match3GameCompleteWindow::OnRetryClick() {
    ZTAdMgr::Instance().ShowRewardAD(ADType::M3GRetry, [this] { SuccessAD(); });
}

void Match3GameCompleteWindow::SuccessAD() {
    EggMatchCtrl::Instance().Retry();
    // Closes directly rather than through CloseWin, so this path makes no CollectGain call of its
    // own and shows no interstitial.
    CloseWindow();
}
