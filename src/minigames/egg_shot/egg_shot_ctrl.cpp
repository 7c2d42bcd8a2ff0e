/*
 * Runs the level map and the switch into and out of battle. The map is made at its first showing
 * and kept. Showing it picks the segment and the next level from the manager's stored progress,
 * sets the camera's range, and then places a borrowed chicken. That order matters, since the
 * chicken's place is worked out from the chosen segment and level. Each frame a drag may shift the
 * camera's target, from which the segment decides what to show.
 */
#include "minigames/egg_shot/egg_shot_ctrl.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "farm/scene/farm_ctrl.h"
#include "framework/pool/object_pool.h"
#include "minigames/borrowed_chicken.h"
#include "minigames/egg_shot/battle/egg_shot_fight_view.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"
#include "minigames/keep_width_in_view.h"

namespace EggShot {

namespace {

constexpr float chickenScale = 2, turnTime = 0.25f, walkTime = 1, nearEnough = 0.1f;
constexpr float dragLength = 20;  // units for a drag over the whole height of the screen

}  // namespace

void EggShotCtrl::Init() {
    // The templates stand well away from the other scenes, so their positions are kept.
    mapGo = ObjectPool::Get("EggShot", "Map", node(), false);
    // Levels are numbered on from segment to segment: if the first holds 10, it starts at 1 and
    // the next at 11.
    int startLv = 1;
    for (const Handle<Node>& child : mapGo->Children()) {
        if (!Contains(child->name, "MapWorld")) continue;
        startLv += mapViewList.emplace_back(*child, startLv).Count();
    }
    // A narrow screen sees as much across as a phone of 16:9 does, so that no hen on the path is cut by its sides,
    // and the more that it sees lies at the bottom, so that each level's label keeps clear of the coin bar.
    m_camera = mapGo->Get<Camera>("Camera");
    KeepWidthAndTopInView(m_camera);
    defaultCameraPos = m_camera->node().LocalPosition();
}

void EggShotCtrl::Show(bool start) {
    if (!mapGo) Init();
    FarmCtrl::Instance().ShowFarm(!start, false);
    FarmCtrl::Instance().ShowFarmCamera(!start);
    // A chicken from an earlier showing goes back before another is borrowed, and it must not go
    // back still running.
    if (mapChiceknGO) {
        animChicken->SetBool("Run", false);
        ReturnChicken(mapChiceknGO);
    }
    mapChiceknGO = nullptr;
    animChicken = nullptr;
    curMapView = nullptr;
    curLevelView = nullptr;
    mapGo->SetActive(start);
    // The current segment is null by now, so the reset switches every segment off, and `OnFrame`
    // returns early.
    if (!start) return ResetMapView();

    playerTeam = EggShotMgr::GetPlayerTeam(playerMaxLv);
    mapChiceknGO = BorrowChicken(playerTeam.back(), mapGo, true);
    mapChiceknGO->SetLocalScale(chickenScale);
    animChicken = mapChiceknGO->Child(0).Child(0).Get<Animator>();
    RefreshMap(true);
    ResetMapView();
    CheckShow();
    RefreshChickenPos(true);
}

void EggShotCtrl::RefreshMap(bool isInit) {
    int lv = EggShotMgr::Instance().Lv();
    // Turns the count of won levels into a place within a segment. With segments of 10 and 10 and
    // 12 levels won, 12 - 10 leaves index 2 of the second. Exactly 10 won leaves index 0 there, so
    // the map moves on as soon as a segment is finished.
    for (EggShotMapView& segment : mapViewList) {
        curMapView = &segment;
        if (lv < segment.Count() || &segment == &mapViewList.back()) break;
        lv -= segment.Count();
    }
    // Before the introduction the level is -1, which still gives the first marker; with everything
    // won, the last marker stays current.
    const int index = std::clamp(lv, 0, curMapView->Count() - 1);
    curLevelView = &curMapView->levelViewList[index];
    // The camera rests one level behind the next one, except at a segment's first two levels,
    // where it rests at its default place.
    minZ = index >= 2 ? curMapView->levelViewList[index - 1].Z() : 0;
    maxZ = curLevelView->Z();
    targetPos = defaultCameraPos + Vec3(0, 0, minZ);
    m_camera->node().SetLocalPosition(targetPos);
    // A finger still down from before must press again, as its starting point belongs to the old
    // camera position.
    isDragging = false;
    if (isInit) return;
    ResetMapView();
    CheckShow();
}

void EggShotCtrl::ResetMapView() {
    for (EggShotMapView& segment : mapViewList) {
        segment.ItemGO->SetActive(&segment == curMapView);
        segment.Reset();
    }
}

// The chicken stands on the last level that was won.
void EggShotCtrl::RefreshChickenPos(bool isInit) {
    // The current level is normally the one after the last win, hence the step back by one. Once
    // all are won, the current level is itself the last win, and no step is taken. An index of -1
    // means that nothing in this segment is won yet.
    const bool allWon = curLevelView->curLv == EggShotMgr::Instance().Lv();
    const int index = curLevelView->curLv - curMapView->startLv - (allWon ? 0 : 1);
    chickenPos = (index < 0 ? curMapView->startPoint : curMapView->levelViewList[index].ItemGO)->Position();
    const Vec3 way = chickenPos - mapChiceknGO->Position();
    // After a lost battle the chicken is already in place, and at the start of a new segment it is
    // put there without a walk.
    const bool walks = !isInit && index >= 0 && glm::length(way) > nearEnough;
    Tween::KillAll(*mapChiceknGO);
    animChicken->SetBool("Run", walks);
    if (!walks) {
        mapChiceknGO->SetPosition(chickenPos);
        mapChiceknGO->SetEuler(Vec3(0));
        return;
    }
    Tween::Rotate(mapChiceknGO, {0, Degrees(std::atan2(way.x, way.z)), 0}, turnTime);
    Tween::Move(mapChiceknGO, chickenPos, walkTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        animChicken->SetBool("Run", false);
    });
}

void EggShotCtrl::OnFrame() {
    if (!curMapView || !m_camera->node().ActiveInTree()) return;
    if (Input::Pressed()) {
        firstInputPos = Input::Position();
        lastPos = targetPos;
    }
    // A drag begins only with a press seen here; a finger that was merely held already does not
    // move the map.
    isDragging = Input::Pressed() || (isDragging && Input::Held());
    if (isDragging) Drag();
    m_camera->node().SetLocalPosition(targetPos);
}

void EggShotCtrl::Drag() {
    // Measured from the press, not from the last frame: if y falls by half the screen's height,
    // the camera goes 10 units up z from where it was then.
    const float moved = (Input::Position().y - firstInputPos.y) / Screen::Size().y * -dragLength;
    // The camera stops at the last but one level, so a segment needs at least two. The lower limit
    // is applied last and wins if the two cross.
    const float farthest = std::min(maxZ, curMapView->levelViewList[curMapView->Count() - 2].Z());
    targetPos.z = std::max(std::min(lastPos.z + moved, defaultCameraPos.z + farthest), defaultCameraPos.z + minZ);
    CheckShow();
}

void EggShotCtrl::StartFight(bool start, const RefEggShotLevel* refLevel) {
    mapGo->SetActive(!start);
    if (!fightView) {
        fightView = ObjectPool::Get("EggShot", "EggShotFight", node(), false)->GetOrAdd<EggShotFightView>();
        fightView->Init();
    }
    fightView->StartFight(start, refLevel);
    if (start) {
        WindowMgr::OpenWindow<FarmEggShotGameWindow>();
        WindowMgr::CloseWindow("TopDataWindow");
    } else {
        WindowMgr::CloseWindow<FarmEggShotGameWindow>();
        WindowMgr::OpenWindow("TopDataWindow");
        // If the level was won and the map refreshed meanwhile, this is the walk to its marker.
        RefreshChickenPos(false);
    }
}

// `height` must be above 0, as the climb's time is a divisor. Were gravity 10, a climb of 5 and a
// landing 8 units off at the same level would take 1 s up and 1 s down, so the launch is 5 / 1 +
// 10 * 1 / 2 = 10 upwards and 8 / 2 = 4 along z.
Vec3 EggShotCtrl::GetTargetForce(Vec3 start, Vec3 end, float height) {
    constexpr float g = Physics::gravity;
    const float up = std::sqrt(std::abs(2 * height / g));
    const float down = std::sqrt(std::abs(2 * (start.y + height - end.y) / g));
    return {0, height / up + g * up / 2, Sign(end.z - start.z) * glm::distance(start, end) / (up + down)};
}

std::vector<Vec3> EggShotCtrl::GetBreakPath(Vec3 startPos, Vec3 explodePos, float forwardMul) {
    const Vec3 away = Normalized(startPos - explodePos) * forwardMul;
    const auto at = [&](float steps, float y) {
        return Vec3(startPos.x + away.x * steps, y, startPos.z + away.z * steps);
    };
    // The ground is taken to be at y 0. From a height of 3 the points lie at 3, 4, 0, 0.5 and 0.
    return {startPos, at(1, startPos.y + 1), at(2, 0), at(2.5f, 0.5f), at(3, 0)};
}

}  // namespace EggShot
