/*
 * Steers the row of chickens and keeps its order, its merges and its losses. Two lists run side by
 * side: slot i of animalLvList holds the level for slot i of viewList. OnUpdate follows the
 * finger, while OnTriggerEnter brings in pick-ups, obstacles and the finish. A pick-up is followed
 * by a delayed merge test, and a merge by another, so a chain runs one step at a time. Adding,
 * hitting and merging first end a running slide through FinishSlide, since a slide drops its entry
 * only when it ends.
 */
#include "minigames/parkour/player_proxy.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "minigames/parkour/parkour_game_ctrl.h"

namespace ParkourGame {
namespace {

constexpr float mergeDelay = 0.1f;
constexpr float jumpTime = 1, bowTime = 0.25f;
constexpr Vec3 bow{20, 0, 0};

}  // namespace

void PlayerProxy::Init() {
    viewTemplate = At("point");
    viewTemplate->SetActive(false);
    defaultPos = node().Position();
}

// Expects empty lists, as it appends the first chicken; Restart therefore clears them before.
void PlayerProxy::StartGame(bool start) {
    inRun = completeReady = false;
    if (!start) return Clear();

    mergeTests = std::make_unique<Tracked>();
    startPosX = velocity = 0;
    curPos = targetPos = defaultPos;
    node().SetPosition(defaultPos);
    animalLvList.push_back(1);
    RefreshView(true);
}

void PlayerProxy::Restart() {
    Clear();
    StartGame(true);
}

// ClearData gives the view back to the row, which takes it out of viewList, so the loop reads the
// front anew until nothing is left.
void PlayerProxy::Clear() {
    mergeTests.reset();
    inMerge = false;
    animalLvList.clear();
    while (!viewList.empty()) viewList.front()->ClearData();
}

void PlayerProxy::OnUpdate() {
    FollowFinger();
    // Half the row's width is taken off each side, so a longer row has less room. It must not turn
    // negative, as std::clamp needs its lower bound first.
    const float room = maxDistance - perAnimalOffsetX * static_cast<float>(Count()) / 2;
    targetPos.x = std::clamp(targetPos.x, defaultPos.x - room, defaultPos.x + room);
    if (targetPos.x != curPos.x) {
        curPos.x = SmoothDamp(curPos.x, targetPos.x, velocity, smoothTime, Clock::Delta());
        node().SetPosition(curPos);
        for (AnimalPointView* view : viewList) view->Rotate(curPos.x - targetPos.x);
    }
    for (AnimalPointView* view : viewList) view->OnUpdate();
}

void PlayerProxy::FollowFinger() {
    if (!Input::Held()) return;
    const float touchX = Input::Position().x;
    // The press that starts the run is used up in Idle, so the first update may find the finger
    // already down. A startPosX of 0 then makes the touch the origin, instead of a jump by all of
    // touchX.
    if (Input::Pressed() || startPosX == 0) startPosX = touchX;
    const float moveX = (touchX - startPosX) / Screen::Size().x;
    targetPos.x += moveX * speed;
    startPosX = touchX;
}

void PlayerProxy::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.node().tag;
    if (tag == "AnimalPoint") PickUp(other);
    if (tag == "Obstacle") HitObstacle(other);
    if (tag == "PG_Final") ParkourGameCtrl::Instance().Complete(GetHeightestLv());
}

void PlayerProxy::PickUp(Collider& standing) {
    standing.SetEnabled(false);
    const float x = node().WorldToLocal(standing.node().Position()).x;
    const auto touched = std::ranges::find_if(viewList, [x](const AnimalPointView* view) {
        return view->animalLv > 0 && std::abs(x - view->curPosX) <= perAnimalOffsetX;
    });
    if (touched == viewList.end()) return;

    standing.SetActive(false);
    const std::optional<int> level = ParseInt(standing.node().name);
    if (!level) return;

    // A chicken that is sliding into its partner is about to be that partner.
    const AnimalPointView* neighbour = inMerge && *touched == slider ? slideTarget : *touched;
    const bool onTheRight = x >= neighbour->curPosX;
    // The side is settled before this call, but the index is read after it, once RefreshView has
    // renumbered the row.
    FinishSlide();
    SoundMgr::PlaySound("Parkour/join");
    AddAnimal(neighbour->index + (onTheRight ? 1 : 0), *level);
}

void PlayerProxy::HitObstacle(Collider& obstacle) {
    FinishSlide();
    // Comes after FinishSlide, because the end of a slide starts a new test.
    CoDelegator::StopTask(coDelayMerge);

    const float centre = node().WorldToLocal(obstacle.node().Position()).x;
    // Half the obstacle plus half a chicken's spacing: with a width of 2 and a spacing of 1, reach
    // would be 1.5.
    const float reach = (obstacle.WorldBounds().Size().x + perAnimalOffsetX) / 2;
    // Runs from the end, so that taking out slot i leaves the lower ones where they were.
    for (int i = static_cast<int>(viewList.size()) - 1; i >= 0; --i) {
        AnimalPointView& view = *viewList[i];
        if (std::abs(view.curPosX - centre) > reach) continue;
        animalLvList.erase(animalLvList.begin() + i);
        view.Hit(obstacle.ClosestPoint(view.Position()));
    }
    for (const Handle<Collider>& part : obstacle.node().FindAllBelow<Collider>()) part->SetEnabled(false);

    if (animalLvList.empty()) ParkourGameCtrl::Instance().Complete(0);
    RefreshView(false);
}

void PlayerProxy::AddAnimal(int insertID, int animalLv) {
    FinishSlide();
    if (Count() < ParkourGameCtrl::maxPlayerCount) {
        insertID = std::clamp(insertID, 0, Count());
        animalLvList.insert(animalLvList.begin() + insertID, animalLv);
        AnimalPointView& view = GetPointView();
        view.SetData(insertID, animalLv, false);
        viewList.insert(viewList.begin() + insertID, &view);
    } else {
        insertID = std::clamp(insertID, 0, Count() - 1);
        int& level = animalLvList[insertID];
        const bool isMerge = level == animalLv;
        // In a full row, level 2 on 2 gives 3 and 6 on 6 stays 6; a different level replaces the
        // old one, even a higher one.
        level = isMerge ? std::min(level + 1, ParkourGameCtrl::maxAnimalLv) : animalLv;
        viewList[insertID]->ChangeAnimal(level, isMerge);
    }
    RefreshView(false);
    StartMergeTest(*viewList[insertID]);
}

int PlayerProxy::GetHeightestLv() const {
    return animalLvList.empty() ? 0 : std::ranges::max(animalLvList);
}

void PlayerProxy::RefreshView(bool isInit) {
    for (int i = 0; i < Count(); ++i) {
        if (i == std::ssize(viewList)) viewList.push_back(&GetPointView());
        viewList[i]->SetData(i, animalLvList[i], isInit);
    }
}

AnimalPointView& PlayerProxy::GetPointView() {
    if (viewPool.empty()) return views.emplace_back(*this, Scene::Clone(*viewTemplate, *viewTemplate->Parent()));
    AnimalPointView& view = *viewPool.front();
    viewPool.erase(viewPool.begin());
    return view;
}

void PlayerProxy::RecyclePointView(AnimalPointView& view) {
    if (std::erase(viewList, &view) > 0) viewPool.push_back(&view);
}

void PlayerProxy::StartMergeTest(AnimalPointView& view) {
    coDelayMerge = CoDelegator::StartTask(mergeTests.get(), CheckMerge(&view));
}

Routine PlayerProxy::CheckMerge(AnimalPointView* view) {
    co_await Seconds(mergeDelay);
    // Taken first, so that the test which follows a slide that is cut short here goes on.
    const RoutineHandle newest = coDelayMerge;
    FinishSlide();
    if (AnimalPointView* partner = FindPartner(*view)) Merge(*view, *partner);
    CoDelegator::StopTask(newest);
}

// Looks left first: in a row of 2, 2, 2 the middle one joins slot 0. The highest level has no
// partner.
AnimalPointView* PlayerProxy::FindPartner(const AnimalPointView& view) const {
    if (view.animalLv >= ParkourGameCtrl::maxAnimalLv) return nullptr;
    for (int i : {view.index - 1, view.index + 1}) {
        if (i >= 0 && i < Count() && animalLvList[i] == view.animalLv) return viewList[i];
    }
    return nullptr;
}

void PlayerProxy::Merge(AnimalPointView& view, AnimalPointView& partner) {
    // The partner's level rises at once, while the slider's entry stays until the slide ends: 1,
    // 2, 2 with the last one sliding becomes 1, 3, 2 and then 1, 3.
    ++animalLvList[partner.index];
    inMerge = true;
    slider = &view;
    slideTarget = &partner;
    view.MergeTo(partner, mergeTime, [this, oldIndex = view.index, &partner] {
        inMerge = false;
        animalLvList.erase(animalLvList.begin() + oldIndex);
        RefreshView(false);
        StartMergeTest(partner);
    });
}

void PlayerProxy::FinishSlide() {
    if (inMerge) slider->ResetAnim();
}

// Takes 1 + 0.25 seconds; completeReady then lets OnCompleteUpdate reach the views.
Routine PlayerProxy::CompleteShow() {
    inRun = false;
    curPos = defaultPos;
    for (AnimalPointView* view : viewList) view->Complete(curPos, jumpTime);
    co_await Seconds(jumpTime);
    for (AnimalPointView* view : viewList) view->CompleteRot(bow, bowTime);
    co_await Seconds(bowTime);
    completeReady = true;
}

void PlayerProxy::OnCompleteUpdate() {
    if (!completeReady) return;
    for (AnimalPointView* view : viewList) view->OnCompleteUpdate();
}

}  // namespace ParkourGame
