#pragma once

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace EggShot {

/// One piece of a tower, hidden until the tower collapses.
class EggShotFightStageBreakView {
public:
    explicit EggShotFightStageBreakView(Node& itemGO);

    void Reset();
    void Break(Vec3 explodePos);
    /// Whether `point` lies within the storey that this piece stands for, `half` being half its size on each axis.
    bool Holds(Vec3 point, Vec3 half) const;

private:
    static constexpr float forwardMul = 2.5f;
    static constexpr int maxTilt = 30;         // degrees
    static constexpr float tiltShare = 0.75f;  // of the flight

    Handle<Node> ItemGO;
    Vec3 defaultPos, defaultEuler;
};

}  // namespace EggShot
