/*
 * Borrows a segment from the pool, fills its spots with chickens, scrolls it and gives it all
 * back. SetDistance takes it, OnUpdate moves it by curDis, and Clear returns it; a view without a
 * segment ignores OnUpdate and MoveZ.
 */
#include "minigames/parkour/level_view.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/tool_mgr.h"
#include "minigames/parkour/chicken_models.h"
#include "minigames/parkour/level_proxy.h"

namespace ParkourGame {

void LevelView::SetDistance(float distance, int lv) {
    curDis = distance;
    if (levelGo) return;

    const std::string name = lv == finalLv ? "Final" : std::to_string(lv) + GetRandomLevelType(lv);
    levelGo = ObjectPool::Get("ParkourGame/Level", "PGLevel_" + name, levelProxy.node());
    levelGo->SetLocalPosition({0, 0, distance});
    if (const Handle<Node> animals = levelGo->Find("Animals")) PlaceAnimals(animals);
    // HitObstacle switches these colliders off, and a pooled segment may come back in that state.
    if (const Handle<Node> obstacles = levelGo->Find("Trip")) {
        for (const Handle<Collider>& obstacle : obstacles->FindAllBelow<Collider>()) obstacle->SetEnabled(true);
    }
}

// Only easy and hard segments have variants: a type of 3 at level 2 gives PGLevel_2_3, while the
// start is plain PGLevel_1.
std::string LevelView::GetRandomLevelType(int lv) {
    if (lv != easyLv && lv != hardLv) return {};
    return Format("_{0}", ToolMgr::RangeWithMax(1, lv == easyLv ? easyTypes : hardTypes));
}

void LevelView::PlaceAnimals(const Node& animals) {
    for (const Handle<Collider>& spot : animals.FindAllBelow<Collider>()) {
        spot->SetEnabled(true);
        spot->SetActive(true);
        const int level = ToolMgr::RangeWithMax(1, 2);
        spot->node().name = std::to_string(level);  // the row reads it from there
        animalList.emplace_back(TakeChicken(level, spot->node(), true));
    }
}

void LevelView::Clear() {
    curDis = 0;
    // The chickens hang under the segment, so they go back before it does.
    for (const Handle<Node>& animal : std::exchange(animalList, {})) ReturnChicken(animal);
    if (!levelGo) return;
    // A glide from MoveZ would go on moving the segment after its return to the pool.
    Tween::KillAll(levelGo);
    ObjectPool::Recycle(*std::exchange(levelGo, nullptr));
}

void LevelView::OnUpdate() {
    if (!levelGo) return;
    curDis -= LevelProxy::levelSpeed * Clock::Delta();
    levelGo->SetLocalPosition({0, 0, curDis});
}

void LevelView::MoveZ(float dis) {
    if (levelGo) Tween::LocalMove(levelGo, Axis::Z, curDis - dis, dis / LevelProxy::levelSpeed).SetEase(Ease::Linear);
}

}  // namespace ParkourGame
