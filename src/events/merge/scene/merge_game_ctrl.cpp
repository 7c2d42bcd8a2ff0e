/*
 * Sets up the merge scene on its first showing and turns the event's messages into calls on the
 * camera and the factory view. The data is changed elsewhere; the handlers here only bring the
 * picture in step with it. Camera limits depend on the number of open floors, so they are worked
 * out again when floors open or the event starts over.
 */
#include "events/merge/scene/merge_game_ctrl.h"

#include "engine/render/camera.h"
#include "events/merge/merge_game_mgr.h"
#include "events/merge/scene/camera_view.h"
#include "events/merge/scene/factory_view.h"
#include "events/merge/scene/floor_view.h"
#include "events/shared/event_scene.h"
#include "events/windows/merge_game_guide_window.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/tool_mgr.h"

namespace MergeGame {

namespace {
constexpr Vec3 scenePos{0, 0, -300};  // out of sight of every other scene
}

void MergeGameCtrl::Show(bool show) {
    // The camera and factory are made on the first call, so everything below can rely on them.
    if (!isInit) Init();
    SetActive(show);
    if (show) {
        curFactory->RefreshFloor(true);
    } else {
        curFactory->HideAll();
    }
    event_scene::SwapHud("MergeGameWindow", show);
}

void MergeGameCtrl::Init() {
    isInit = true;
    // Comes before the camera is set up, because CameraView::Init takes its current position as
    // the bottom of the scroll range.
    node().SetPosition(scenePos);
    cameraView = ObjectPool::Get("MergeGame", "MergeGameCamera", node(), false)->GetOrAdd<CameraView>();
    cameraView->Init();
    curFactory = ObjectPool::Get("MergeGame/Factory", "Factory_Merge", node())->GetOrAdd<FactoryView>();
    curFactory->Init(*MergeGameMgr::Instance().curFactoryInfo);
    // Last, since the handlers use cameraView and curFactory without a check.
    InitMsg();
}

void MergeGameCtrl::InitMsg() {
    Listen<SendType::MGReset>(&MergeGameCtrl::OnReset);
    Listen<SendType::MGFactoryRefresh>(&MergeGameCtrl::OnFactoryRefresh);
    Listen<SendType::MGFloorUnlock>(&MergeGameCtrl::OnFloorUnlock);
    Listen<SendType::MGFloorUpgrade>(&MergeGameCtrl::OnFloorUpgrade);
    Listen<SendType::MGFloorAnimalRefresh>(&MergeGameCtrl::OnFloorAnimalRefresh);
    Listen<SendType::MGProductProgress>(&MergeGameCtrl::OnProductProgress);
    Listen<SendType::MGShowGuide>(&MergeGameCtrl::OnShowGuide);
}

void MergeGameCtrl::OnReset() {
    // Drops all line views; they are made again when a refresh or an egg asks for them.
    curFactory->Reset();
    // The tutorial comes round again, and does not let the player scroll down to it.
    cameraView->CheckHighest();
    cameraView->JumpToBottom();
}

void MergeGameCtrl::OnFactoryRefresh() {
    curFactory->RefreshUI();
}

void MergeGameCtrl::OnFloorUnlock() {
    // The view goes up to the new line, where the next permit waits below the top bar.
    cameraView->CheckHighest();
    // Uses the limit that CheckHighest has just raised; the other way round the view would stop at
    // the old top.
    cameraView->CameraToLastLockFloor();
    // Without `init`, so the new line builds itself up while the existing ones are only refreshed.
    curFactory->RefreshFloor(false);
}

void MergeGameCtrl::OnFloorUpgrade() {
    curFactory->RefreshFloor(false);
}

void MergeGameCtrl::OnFloorAnimalRefresh(bool showFx) {
    curFactory->RefreshAnimal(showFx);
}

void MergeGameCtrl::OnProductProgress(int floorID, int index, int productID, float progress) {
    FloorInfo* floor = curFactory->factoryInfo->GetFloorInfo(floorID);
    // A line that has no view yet is made here without the build-up. Messages for an unknown floor
    // are dropped.
    if (floor) curFactory->GetFloorView(*floor, true).ProductProgress(index, productID, progress);
}

void MergeGameCtrl::OnShowGuide(GuideType type) {
    if (type == GuideType::MergeAnimal) CheckMerge();
}

void MergeGameCtrl::CheckMerge() {
    std::vector<int> ids;
    std::vector<Vec3> points;
    for (const auto& [id, view] : curFactory->floorViews) {
        // Both lists grow together, so an index into ids also finds its screen point. The map runs
        // in order of floor id, so lower floors come first.
        ids.push_back(view->floorInfo->AnimalID());
        points.push_back(ToolMgr::WorldPosToUI(view->AnimalPosition(), cameraView->Get<Camera>()));
    }
    // The pair holds two positions in the lists, not animal or floor ids. Without a pair no guide
    // window opens.
    if (const auto pair = event_scene::FirstPair(ids)) {
        MergeGameGuideWindow::OpenWindowDrag(points[pair->first], points[pair->second]);
    }
}

}  // namespace MergeGame
