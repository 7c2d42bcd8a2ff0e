#pragma once

#include <vector>

#include "minigames/egg_shot/battle/trajectory_point_view.h"

namespace EggShot {

/// A dotted arc in its node's x-y plane, which shows the beginning of a throw.
class TrajectoryProxy : public Component {
public:
    /// Reads `dot`, the name of the dots' template.
    void Load(const Element& element) override;
    void OnCreate() override;

    void UpdateTrajectory(Vec3 startPos, Vec3 forceVector);
    void ClearDots();
    /// Every dot in `color`, or in its own colour again.
    void Tint(std::optional<Color> color);
    const std::vector<TrajectoryPointView>& Dots() const { return trajectoryPoints; }
    void ReduceDot() { maxDot = std::max(maxDot - 1, minDot); }

private:
    static constexpr int minDot = 3;
    static constexpr float dotGap = 0.1f;  // seconds of flight

    int maxDot = 8;
    std::string dotTemplate;
    std::vector<TrajectoryPointView> trajectoryPoints;
};

}  // namespace EggShot
