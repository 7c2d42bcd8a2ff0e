/*
 * Draws a bolt by giving the lines below its node a new jagged path on each frame, then destroys
 * the node. The lines are gathered once, before the first frame, and all share the same points.
 */
#include "egg_match/effects/lightning.h"

#include "egg_match/effects/effects.h"
#include "engine/render/effects/line.h"

namespace egg_match {
namespace {

constexpr int pointCount = 10;
constexpr float lifetime = 0.5f;  // seconds
constexpr float jitter = 1;       // world units

}  // namespace

void Lightning::SetLight(Vec2 position1, Vec2 position2) {
    StartRoutine(Flicker(position1, position2));
}

Routine Lightning::Flicker(Vec2 pos1, Vec2 pos2) {
    RandomSource& chance = Effects::Chance();
    const std::vector<Handle<Line>> lines = node().FindAllBelow<Line>();
    for (float time = 0; time < lifetime; time += Clock::Delta()) {
        std::vector<Vec3> posList;
        for (int i = 0; i < pointCount; ++i) {
            const float swing = PerlinNoise(chance.Value(), chance.Value()) * chance.Range(-jitter, jitter);
            posList.push_back(Vec3(Lerp(pos1, pos2, static_cast<float>(i) / pointCount), 0) + Vec3(0, swing, 0));
        }
        // The last step reaches only 9/10 of the way and each point has a swing, so both ends are
        // pinned here.
        posList.front() = {pos1, 0};
        posList.back() = {pos2, 0};
        for (const Handle<Line>& line : lines) {
            line->points = posList;
            // Opaque for the first half, then fading: at 0.375 seconds alpha is 0.5.
            line->color.a = line->endColor.a = Clamp01(2 * (1 - time / lifetime));
        }
        co_await NextFrame();
    }
    node().Destroy();
}

}  // namespace egg_match
