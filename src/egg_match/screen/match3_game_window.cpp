/*
 * Fills the top panel of the play screen and handles its two buttons. Labels are redrawn in full
 * from the controllers when a level loads, and one by one when a message reports a change. Gold
 * takes a longer path: AddEggMatchGold sends coins flying, and their arrival books the value
 * through FlyCoinAction. The warning before an advertisement is a countdown that
 * ShowEggMatchInterCD starts and OnFrame runs to its end.
 */
#include "egg_match/screen/match3_game_window.h"

#include "economy/currency_mgr.h"
#include "egg_match/effects/effects.h"
#include "egg_match/egg_match_ctrl.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/windows/match3_game_info_window.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "factory_scene/effects/gain_coin_ctrl.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/ui_root_two_d.h"

namespace egg_match {
namespace {

/// Holds the flying coins. At their usual size they would hide the eggs.
Node& CoinLayer() {
    constexpr const char* name = "EggMatchCoins";
    constexpr float coinScale = 0.55f;
    Node& canvas = *UIRootTwoD::Instance().systemCanvas;
    // The layer is made on first use and found by its name after that. The scale sits on the
    // layer, so it applies to whatever is placed in it.
    if (!canvas.Find(name)) canvas.AddChild(name).SetLocalScale(coinScale);
    return canvas.At(name);
}

}  // namespace

void Match3GameWindow::OnCreate() {
    txtLimitTitle = Get<Label>("Root/TopPanel/Moves/bg/Text");
    txtGold = Get<Label>("Root/TopPanel/Coin/Text");
    imgGold = Get<Image>("Root/TopPanel/Coin/imgIcon");
    txtDiamond = Get<Label>("Root/TopPanel/Diamond/Text");
    imgTime = Get<Image>("Root/TopPanel/Time");
    txtTime = Get<Label>("Root/TopPanel/Time/Text");
    txtLife = Get<Label>("Root/TopPanel/Life/Text");
    ShowMask(false);
    InitMsg();
}

void Match3GameWindow::InitMsg() {
    LevelManager::OnLevelLoaded.Add(this, &Match3GameWindow::OnLevelLoaded);
    LevelManager::OnCombo.Add(this, [] { Effects::Announce("Eggcellent!"); });
    Listen<SendType::DiamondChange>(&Match3GameWindow::RefreshDiamond);
    Listen<SendType::AddEggMatchGold>(&Match3GameWindow::AddEggMatchGold);
    Listen<SendType::ShowEggMatchInterCD>(&Match3GameWindow::ShowEggMatchInterCD);
    Listen<SendType::EggMatchChanceChange>(&Match3GameWindow::RefreshLife);
    Listen(Get<Button>("Root/BottomPanel/BottomPanel/BtnExit"), &Match3GameWindow::OnExitClick, false);
    Listen(Get<Button>("Root/BottomPanel/BottomPanel/BtnInfo"), &Match3GameWindow::OnTipClick, false);
}

void Match3GameWindow::OnLevelLoaded() {
    Util::SetText(txtLimitTitle, LevelManager::Instance->levelData.IsTimed() ? "TIME" : "MOVES");
    // Hides the countdown, so that a level does not start with one running.
    ShowEggMatchInterCD(false);
    RefreshGold();
    RefreshDiamond();
    RefreshLife();
}

void Match3GameWindow::RefreshGold() {
    txtGold->SetText(AcNumMgr::ACNum(EggMatchCtrl::Instance().gainGold));
}

void Match3GameWindow::RefreshDiamond() {
    txtDiamond->SetText(AcNumMgr::ACNum(CurrencyMgr::Instance().Diamond()));
}

void Match3GameWindow::RefreshLife() {
    txtLife->SetText(NumberText(EggMatchCtrl::Instance().MatchChance()));
}

void Match3GameWindow::ShowMask(bool show) const {
    At("Root/mask").SetActive(show);
}

void Match3GameWindow::AddEggMatchGold(double income, Vec3 interfacePosition) {
    constexpr int coins = 10;
    // The start point arrives in interface coordinates and goes through screen coordinates to
    // reach the world, where the target is given too.
    const Vec3 start = Interface::ScreenToWorld(Interface::CanvasToScreen(interfacePosition));
    const Vec3 target = Interface::ScreenToWorld(*Interface::ScreenCentre(imgGold->node()));
    // Coins that arrive after the level has been left are worth nothing.
    const auto arrive = [screen = Handle(*this)](double value) {
        // The flight can outlast this screen, so the callback holds a handle and tests it before
        // use instead of relying on this.
        if (screen && screen->Running()) screen->FlyCoinAction(value);
    };
    GainCoinCtrl::Instance().ShowFlyEffect(income, start, target, CoinLayer(), coins, "coin_02", arrive);
    // The income is not added at this point; that is left to the arrive callback.
    RefreshGold();
}

void Match3GameWindow::FlyCoinAction(double value) {
    // The gain is booked before the label is redrawn, so that the label does not lag one arrival
    // behind.
    EggMatchCtrl::Instance().AddGain(value);
    RefreshGold();
}

void Match3GameWindow::ShowEggMatchInterCD(bool show) {
    // Reset on showing and on hiding alike, so each countdown runs its full length.
    curTime = 0;
    imgTime->SetActive(show);
}

void Match3GameWindow::OnFrame() {
    // The image's own active flag serves as the running state of the countdown; there is no
    // separate variable for it.
    if (!imgTime->node().ActiveSelf()) return;
    curTime += Clock::Delta();
    // The fill grows from 0 to 1: after 1.5 of the 3 seconds it is 0.5.
    imgTime->fill = curTime / interTime;
    // Rounds to the nearest second, so 2.6 seconds left shows 3 and 2.4 shows 2.
    txtTime->SetText(NumberText(std::lround(interTime - curTime)));
    if (curTime < interTime) return;
    // Hiding the image stops the countdown, so ShowInter is called once and not again on the next
    // frame.
    ShowEggMatchInterCD(false);
    EggMatchCtrl::Instance().ShowInter();
}

void Match3GameWindow::OnExitClick() {
    // Once the animations before a win have begun, the level can no longer be left by this button.
    if (LevelManager::Instance->gameStatus == M3GameState::PreWinAnimations) return;
    SoundMgr::PlaySound("click");
    // Leaving gives up the gold gained in this level: the total is cleared before StartMatch is
    // called.
    EggMatchCtrl::Instance().gainGold = 0;
    EggMatchCtrl::Instance().StartMatch(false);
}

void Match3GameWindow::OnTipClick() {
    // The information window opens only during play, not while the level is in another state.
    if (LevelManager::Instance->gameStatus != M3GameState::Playing) return;
    SoundMgr::PlaySound("click");
    WindowMgr::OpenWindow<Match3GameInfoWindow>();
}

}  // namespace egg_match
