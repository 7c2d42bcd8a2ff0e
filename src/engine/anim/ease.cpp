/*
 * Maps a share of time to a share of the way. Eased holds the basic "in" shapes, and Out and InOut
 * derive the others by calling it again with mirrored or halved time.
 */
#include "engine/anim/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

/// A fall and three rebounds, each a parabola half as long as the one before.
float Bounce(float t) {
    // Stretched so that the landings fall at x = 1, 2, 2.5 and 2.75, the last being t = 1. Each
    // arc is 1 at its landings; the first rebound dips to 0.75 at x = 1.5.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

// Turns the curve half a turn: InQuad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

// Each half runs at double speed over half the way: with InQuad, 0.25 gives 0.125 and 0.75 gives
// 0.875.
float InOut(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float pullBack = 1.7f;  // overshoots by a tenth
    // Makes both ends exact for every ease, and is what lets Step arrive at all. In between, the
    // back and elastic eases may leave 0..1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return Out(Ease::InSine, t);
        case Ease::InOutSine: return InOut(Ease::InSine, t);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Out(Ease::InQuad, t);
        case Ease::InOutQuad: return InOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Out(Ease::InCubic, t);
        case Ease::InOutCubic: return InOut(Ease::InCubic, t);
        case Ease::InBack: return t * t * (t + pullBack * (t - 1));
        case Ease::OutBack: return Out(Ease::InBack, t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * pi);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace engine
