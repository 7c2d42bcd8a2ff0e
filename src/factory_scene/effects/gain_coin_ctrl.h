#pragma once

#include <functional>

#include "framework/core/scene_singleton.h"

/// Bursts a reward into a spray of icons that fly to a counter.
class GainCoinCtrl : public SceneSingleton<GainCoinCtrl> {
public:
    /// Runs for each icon that arrives, with its share of the gain.
    using Action = std::function<void(double)>;

    /// Above every window. The points are in the interface's world space; `iconStr` names a sprite of the atlas "UI".
    void ShowFlyEffect(double gain, Vec3 start, Vec3 final, int count, std::string_view iconStr,
                       const Action& action = {});
    void ShowFlyEffect(double gain, Vec3 start, Vec3 final, Node& uiParent, int count, std::string_view iconStr,
                       const Action& action = {});
};
