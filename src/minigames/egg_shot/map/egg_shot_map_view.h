#pragma once

#include <vector>

#include "minigames/egg_shot/map/egg_shot_map_level_view.h"

namespace EggShot {

/// One land of the map, with a slot for each of its levels.
class EggShotMapView {
public:
    EggShotMapView(Node& itemGO, int firstLv);

    int Count() const { return static_cast<int>(levelViewList.size()); }
    /// Takes every marker away.
    void Reset();
    /// Gives markers to the first slots at or beyond that z, and to no others.
    void CheckShow(float offsetZ);

    Handle<Node> ItemGO, startPoint;
    int startLv;
    std::vector<EggShotMapLevelView> levelViewList;

private:
    static constexpr int maxShown = 6;
};

}  // namespace EggShot
