/*
 * Numbers a land's slots as consecutive levels and keeps markers only on a short run of them.
 */
#include "minigames/egg_shot/map/egg_shot_map_view.h"

#include "engine/scene/node.h"

namespace EggShot {

EggShotMapView::EggShotMapView(Node& itemGO, int firstLv)
    : ItemGO(itemGO), startPoint(itemGO.At("StartPoint")), startLv(firstLv) {
    // Count() is the number already added, so with firstLv 11 the slots get 11, 12, 13 in child
    // order.
    for (const Handle<Node>& slot : itemGO.At("Point").Children()) levelViewList.emplace_back(*slot, startLv + Count());
}

void EggShotMapView::Reset() {
    for (EggShotMapLevelView& slot : levelViewList) slot.ClearData();
}

void EggShotMapView::CheckShow(float offsetZ) {
    int shown = 0;
    for (EggShotMapLevelView& slot : levelViewList) {
        // Slots short of offsetZ don't use up the six; the list's order decides which come first.
        if (slot.Z() >= offsetZ && shown < maxShown) {
            slot.SetData();
            ++shown;
        } else {
            slot.ClearData();
        }
    }
}

}  // namespace EggShot
