/*
 * Flies a star along a randomly bent path to a target during the animations before the win, then
 * reports its arrival. Skipping the win or leaving that state ends the flight early.
 */
#include "egg_match/effects/trail_effect.h"

#include "egg_match/effects/effects.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {
namespace {

constexpr float flightTime = 0.5f;  // seconds
constexpr float fadeTime = 0.5f;
constexpr float greatestBend = 2.5f;  // world units

Curve BentCurve(float from, float to) {
    const float bend = Effects::Chance().Range(-greatestBend, greatestBend);
    // From 0 to 4 with a bend of 1, the value passes 3 at 0.25 seconds. Each axis draws its own
    // bend.
    return {{0, from}, {flightTime / 2, (from + to) / 2 + bend}, {flightTime, to}};
}

}  // namespace

RoutineHandle TrailEffect::StartAnim(Vec2 target, std::function<void()> callback) {
    return StartRoutine(Fly(target, std::move(callback)));
}

Routine TrailEffect::Fly(Vec2 target, std::function<void()> callback) {
    const LevelManager& manager = *LevelManager::Instance;
    const Curve x = BentCurve(node().Position().x, target.x);
    const Curve y = BentCurve(node().Position().y, target.y);
    const auto skipped = [&] { return manager.skipWin || manager.gameStatus != M3GameState::PreWinAnimations; };
    for (float time = 0; time < flightTime && !skipped();) {
        co_await NextFrame();
        time += Clock::Delta();
        node().SetPosition({x.Evaluate(time), y.Evaluate(time), 0});
    }
    // Only the star is hidden now; the rest of the node stays until the fade time is over.
    At("Star").SetActive(false);
    Invoke(fadeTime, [this] { node().Destroy(); });
    // A skipped flight never runs the callback, so nothing essential may depend on it alone.
    if (skipped()) co_return;
    Effects::Show("Prefabs/Effects/Firework", node().Position(), 1);
    callback();
}

}  // namespace egg_match
