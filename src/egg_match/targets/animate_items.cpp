/*
 * Flies a sprite along a bent path to its goal and then runs a callback. Create lists the flight
 * with the level manager, InitAnimation starts it, and OnFinish takes it off the list again, so
 * the list holds the flights still under way.
 */
#include "egg_match/targets/animate_items.h"

#include "egg_match/effects/effects.h"
#include "egg_match/turn/level_manager.h"
#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {
namespace {

constexpr float flightTime = 0.55f;  // seconds
constexpr float greatestBend = 1.3f;
constexpr float cruisingScale = 0.65f;  // small enough to leave the board in sight
constexpr float arrivalScale = 0.9f;

}  // namespace

AnimateItems& AnimateItems::Create() {
    auto& flight = Effects::Make("Prefabs/Effects/TargetFlight", {}).Get<AnimateItems>();
    LevelManager::Instance->animateItems.emplace_back(flight);
    return flight;
}

void AnimateItems::InitAnimation(Sprite sprite, Vec2 start, Vec2 destination, std::function<void()> callback) {
    Get<SpriteRenderer>().sprite = sprite;
    StartRoutine(Fly(start, destination, std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it.
Routine AnimateItems::Fly(Vec2 start, Vec2 destination, std::function<void()> callback) {
    // The middle point lies 40% of the way along, pushed sideways by up to 1.3 either way.
    const Vec2 middle = Lerp(start, destination, 0.4f) + Vec2(Effects::Chance().Range(-greatestBend, greatestBend), 0);
    const Curve x{{0, start.x}, {0.5f, middle.x}, {1, destination.x}};
    const Curve y{{0, start.y}, {0.5f, middle.y}, {1, destination.y}};
    const float startScale = node().LocalScale().x;
    const Curve scale{{0, startScale}, {0.3f, startScale * cruisingScale}, {1, arrivalScale}};
    for (float time = 0; time < flightTime; time += Clock::Delta()) {
        // The path follows eased time and so starts slowly, while the scale follows plain time and
        // reaches its smallest at 0.3 of the flight, about 0.17 seconds in.
        const float progress = Eased(Ease::InSine, time / flightTime);
        node().SetPosition({x.Evaluate(progress), y.Evaluate(progress), 0});
        node().SetLocalScale(scale.Evaluate(time / flightTime));
        co_await NextFrame();
    }
    Effects::PlaySound("collect");
    // The flight leaves the list before the callback runs, so the callback does not find it still
    // counted.
    OnFinish();
    callback();
}

void AnimateItems::OnFinish() {
    std::erase(LevelManager::Instance->animateItems, this);
    node().Destroy();
}

}  // namespace egg_match
