/*
 * Plays the end of a time bomb as one routine: swell, shake, burst, shock wave, then the callback.
 * The bomb itself stays where it is; the end position sets the length of the swell and the place
 * of the wave.
 */
#include "egg_match/effects/bomb_failed_animation.h"

#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"

namespace egg_match {
namespace {

constexpr int frontOrder = 5;
constexpr float swollenScale = 1.3f;
constexpr float shortestSwell = 0.5f;  // world units
constexpr float shakeStrength = 0.03f;

// Seconds.
constexpr float shakeTime = 1;
constexpr float waveTime = 1;

}  // namespace

void BombFailedAnimation::BombFailed(Vec3 endPos, float speed, std::function<void()> callback) {
    StartRoutine(Play(endPos, speed, std::move(callback)));
}

Routine BombFailedAnimation::Play(Vec3 endPos, float speed, std::function<void()> callback) {
    Item& bomb = Get<Item>();
    bomb.SetOrder(frontOrder);
    const float distance = glm::distance(node().Position(), endPos);
    // A distance of 3 at speed 6 swells for 0.5 seconds; at 0.5 units or less the swell is left
    // out.
    if (distance > shortestSwell) co_await Tween::Scale(node(), Item::scale * swollenScale, distance / speed);
    co_await Tween::Shake(node(), shakeTime, Vec3(shakeStrength));

    Effects::Splash(node().Position(), bomb.GetColor(), bomb.GetSprite());
    // Both links are cut, the bomb's to its square and the square's to the bomb.
    if (bomb.square) std::exchange(bomb.square, nullptr)->SetItem(nullptr);
    bomb.HideSprites(true);
    Effects::Show("Prefabs/Effects/CircleExpl", endPos, waveTime);
    co_await Seconds(waveTime);
    if (callback) callback();
}

}  // namespace egg_match
