/*
 * Records where the node has been and passes those points to the shared band drawing. New marks go
 * in at the front, so ages rise towards the back and expiry need only look there.
 */
#include "engine/render/effects/trail.h"

#include <vector>

#include "engine/assets/element.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace engine {

void Trail::Load(const Element& element) {
    Ribbon::Load(element);
    endWidth = element.Get<float>("endWidth", 0);
    time = element.Get<float>("time", time);
    spacing = element.Get<float>("spacing", spacing);
    emitting = element.Get("emitting", emitting);
}

void Trail::OnLateFrame() {
    // Ageing comes before the check of `emitting`, so a trail that is switched off still fades
    // out.
    for (Mark& mark : marks) mark.age += Clock::Delta();
    while (!marks.empty() && marks.back().age >= time) marks.pop_back();
    if (!emitting) return;

    const Mat4 toWorld = node().WorldMatrix();
    const Vec3 position(toWorld[3]);
    // On a node scaled by 2, a spacing of 0.05 takes a move of more than 0.1 in the world.
    if (marks.empty() || glm::distance(marks.front().position, position) > spacing * glm::length(Vec3(toWorld[0]))) {
        marks.push_front({position});
    }
}

void Trail::Draw(QuadBatch& batch) {
    // An oldest age of 0 would make the division below 0 / 0.
    if (marks.size() < 2 || marks.back().age <= 0) return;
    // Measured against the oldest point, so that a young trail tapers too.
    std::vector<Joint> joints;
    for (const Mark& mark : marks) joints.push_back({mark.position, mark.age / marks.back().age});
    DrawBand(batch, joints, false);
}

}  // namespace engine
