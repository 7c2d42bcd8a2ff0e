/*
 * Borrows a marker from the pool for a level's slot and gives it back, holding it in modelView so
 * that repeated calls do nothing.
 */
#include "minigames/egg_shot/map/egg_shot_map_level_view.h"

#include "framework/pool/object_pool.h"
#include "minigames/egg_shot/map/egg_shot_level_model_view.h"
#include "minigames/egg_shot/ref_egg_shot_level.h"

namespace EggShot {

EggShotMapLevelView::EggShotMapLevelView(Node& itemGO, int lv) : ItemGO(itemGO), curLv(lv) {}

float EggShotMapLevelView::Z() const {
    return ItemGO->LocalPosition().z;
}

void EggShotMapLevelView::SetData() {
    // A marker already out is not redrawn: it takes ClearData, then SetData, to show a change in
    // levels won.
    if (modelView) return;
    const RefEggShotLevel* row = RefEggShotLevel::GetRef(curLv);
    if (!row) return;
    const std::string name = fmt::format("Point_{:02}", row->StageID);
    modelView = ObjectPool::Get("EggShot", name, *ItemGO)->GetOrAdd<EggShotLevelModelView>();
    modelView->Init();
    modelView->SetData(curLv);
}

void EggShotMapLevelView::ClearData() {
    if (modelView) modelView->ClearData();
    modelView = nullptr;
}

}  // namespace EggShot
