/*
 * Waits three to five seconds, triggers one of two animations, and repeats.
 */
#include "factory_scene/zoo_play.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace {
constexpr float shortestPause = 3, longestPause = 5;  // seconds
constexpr int highestIdleRoll = 50;                   // of 0 to 99
}  // namespace

Routine ZooPlay::Play() {
    while (true) {
        co_await Seconds(Random::Range(shortestPause, longestPause));
        // Rolls 51 to 99 play, which is 49 in 100; a 50 still idles.
        Get<Animator>().SetTrigger(Random::Range(0, 100) > highestIdleRoll ? "play" : "idle");
    }
}
