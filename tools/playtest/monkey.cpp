#include "playtest/monkey.h"

#include <fmt/format.h>

#include "economy/currency_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "framework/flow/battle_mgr.h"
#include "framework/ui/window_mgr.h"
#include "minigames/egg_shot/battle/egg_shot_fight_view.h"
#include "platform/local/local_platform.h"
#include "playtest/finger.h"
#include "playtest/script_error.h"
#include "playtest/session.h"

namespace playtest {

using namespace engine;

namespace {

// Each share is of the turns that the ones above it have left.
constexpr float leaveShare = 0.015f;
constexpr float dragShare = 0.15f;
constexpr float blindTapShare = 0.25f;

constexpr float watchAdShare = 0.7f;
constexpr float longestPause = 0.5f;  // seconds; many turns then fall into a window's animation
constexpr float longestDrag = 0.6f;
constexpr double longestOuting = 30 * 60;  // seconds; some games have no exit, and take a monkey long to finish
constexpr double homesickAfter = 5 * 60;
constexpr double absences[] = {1, 20, 90, 600, 3600, 8 * 3600, 30 * 3600, -3600};

/// A close button, once the monkey has been out for long: left to chance, it would start one battle after another.
const Button* WayHome(double secondsOut) {
    if (secondsOut < homesickAfter) return nullptr;
    for (const auto& button : Interface::PressableButtons()) {
        if (button->node().name == "btnClose") return &*button;
    }
    return nullptr;
}

/// The drag from `from` that fires along an egg-shot battle's hint arc, while a battle waits for one. Aimed at random,
/// the eggs can miss the last enemy chicken for longer than any outing may last, and a battle has no other way out.
std::optional<Vec2> AlongTheHint(Vec2 from) {
    const Handle<EggShot::EggShotFightView> battle = Scene::FindActive<EggShot::EggShotFightView>();
    if (!battle || !battle->CanAim() || battle->targetForce == Vec3(0)) return std::nullopt;
    constexpr float step = 4;  // pixels
    Vec2 best{0};
    float miss = std::numeric_limits<float>::infinity();
    for (float dx = step - from.x; from.x + dx < Screen::Size().x; dx += step) {
        for (float dy = step - from.y; dy <= 0; dy += step) {
            const float off = glm::length(battle->GetDragForce({dx, dy}) - battle->targetForce);
            if (off < miss) std::tie(best, miss) = std::pair(Vec2{dx, dy}, off);
        }
    }
    return from + best;
}

}  // namespace

void Monkey::Play(double seconds) {
    if (finger.IsDown()) finger.Release();
    const auto lastFrame = Clock::Frame() + Session::FramesIn(seconds);
    lastAtHome = Clock::RealTime();
    while (Clock::Frame() < lastFrame) {
        Act();
        session.Run(session.dice.Range(0.f, longestPause));
        CheckTheGame();
    }
}

void Monkey::CheckTheGame() {
    const CurrencyMgr& wallet = CurrencyMgr::Instance();
    for (const double balance : {wallet.Gold(), wallet.Diamond()}) {
        if (balance < 0 || !std::isfinite(balance))
            Fail("the player has {} coins and {} diamonds", wallet.Gold(), wallet.Diamond());
    }

    const auto& windows = WindowMgr::OpenList();
    const bool onlyTheHud =
        windows.size() == 2 && WindowMgr::IsOpen("MainWindow") && WindowMgr::IsOpen("TopDataWindow");
    if (onlyTheHud && BattleMgr::Instance().state == BattleState::Game) lastAtHome = Clock::RealTime();
    if (Clock::RealTime() - lastAtHome > longestOuting) {
        Fail("the main screen has been out of reach for {} s, with {} open", longestOuting, fmt::join(windows, ", "));
    }
}

void Monkey::Act() {
    platform::LocalAds& ads = platform::Local().ads;
    if (Chance(leaveShare)) {
        Leave();
    } else if (ads.Showing()) {
        Chance(watchAdShare) ? ads.Finish() : ads.Close();
        session.Step();
    } else if (const Button* wayOut = WayHome(Clock::RealTime() - lastAtHome)) {
        finger.Tap(Interface::ScreenCentre(wayOut->node()).value());
    } else if (Clock::RealTime() - lastAtHome > homesickAfter && AimInBattle()) {
    } else if (Chance(dragShare)) {
        Drag();
    } else if (Chance(blindTapShare)) {
        finger.Tap(AnyPoint());
    } else {
        TapButton();
    }
}

bool Monkey::AimInBattle() {
    const Vec2 from = Screen::Size() * Vec2(0.9f, 0.8f);
    const std::optional<Vec2> to = AlongTheHint(from);
    if (!to) return false;
    finger.Press(from);
    finger.Move(*to, longestDrag);
    finger.Release();
    return true;
}

void Monkey::TapButton() {
    const auto buttons = Interface::PressableButtons();
    if (buttons.empty()) return finger.Tap(AnyPoint());
    const Button& button = *buttons[session.dice.Range(0, static_cast<int>(buttons.size()))];
    finger.Tap(Interface::ScreenCentre(button.node()).value());
}

void Monkey::Drag() {
    finger.Press(AnyPoint());
    const Vec2 target = AnyPoint();
    finger.Move(target, session.dice.Range(0.f, longestDrag));
    finger.Release();
}

void Monkey::Leave() {
    session.Away(absences[session.dice.Range(0, static_cast<int>(std::size(absences)))]);
}

Vec2 Monkey::AnyPoint() {
    return Vec2{session.dice.Value(), session.dice.Value()} * Screen::Size();
}

bool Monkey::Chance(float share) {
    return session.dice.Value() < share;
}

}  // namespace playtest
