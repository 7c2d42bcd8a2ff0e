/*
 * Builds a row of dots once, when the component is created, and after that only moves, tints,
 * shows or hides them, so an aim that keeps changing makes no new nodes.
 */
#include "minigames/egg_shot/battle/trajectory_proxy.h"

#include "engine/assets/element.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace EggShot {

void TrajectoryProxy::Load(const Element& element) {
    element.Read("dot", dotTemplate);
}

void TrajectoryProxy::OnCreate() {
    for (int i = 0; i < maxDot; ++i) trajectoryPoints.emplace_back(*Scene::Instantiate(dotTemplate, node()));
}

void TrajectoryProxy::UpdateTrajectory(Vec3 startPos, Vec3 forceVector) {
    float t = 0;
    for (int i = 0; i < maxDot; ++i) {
        t += dotGap;
        // Half the fall gives the mean climb since launch, hence the exact height at `t`; the tilt
        // below takes the whole fall, for the direction at that moment.
        const float fall = Physics::gravity * t;
        TrajectoryPointView& dot = trajectoryPoints[i];
        dot.ItemGO->SetLocalPosition({startPos.x + forceVector.x * t, startPos.y + (forceVector.y - fall / 2) * t, -1});
        dot.ItemGO->SetLocalEuler({0, 0, Degrees(std::atan2(forceVector.y - fall, forceVector.x))});
        dot.Show(true);
    }
}

void TrajectoryProxy::ClearDots() {
    for (TrajectoryPointView& dot : trajectoryPoints) dot.Show(false);
}

void TrajectoryProxy::Tint(std::optional<Color> color) {
    for (TrajectoryPointView& dot : trajectoryPoints) dot.Tint(color);
}

}  // namespace EggShot
