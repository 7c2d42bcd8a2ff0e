/*
 * Connects the controls over the factory to the event. InitCtrl gathers the buttons and panels
 * that later calls walk through, and messages about coins, floors and chickens redraw just the
 * part they affect. OnFrame looks after the rest: it watches the camera for the new floor button
 * and counts the time to the next bonus bubble. Closing the window also takes back a bubble still
 * in flight.
 */
#include "events/merge/hud/merge_game_window.h"

#include "engine/ui/button.h"
#include "events/merge/merge_game_mgr.h"
#include "events/merge/scene/camera_view.h"
#include "events/merge/scene/merge_game_ctrl.h"
#include "events/windows/event_hud_panel.h"
#include "events/windows/merge_game_guide_window.h"
#include "factory_scene/effects/fly_reward_proxy.h"
#include "framework/settings/sound_mgr.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/hud/panels/time_progress_panel.h"

namespace MergeGame {

namespace {

constexpr float maxShowFlyTime = 60;  // seconds between bonus bubbles
constexpr Vec3 handOffset{0, 1, 0}, handTurn{0, 0, -145};

bool CameraNearTop() {
    // With no camera view this counts as not near the top.
    const Handle<CameraView>& camera = MergeGameCtrl::Instance().cameraView;
    return camera && camera->ClosestLast();
}

}  // namespace

void MergeGameWindow::InitCtrl() {
    btnClose = Get<Button>("Root/up/btnClose");
    btnNewFloor = Get<Button>("Root/Top/btnNewFloor");
    // The normal button has to come first, since ShowGuide points its hand at the front of the
    // list.
    btnViewList.emplace_back(At("Root/Bottom/AnimalBtns/normal"), AnimalBtnType::Normal);
    btnViewList.emplace_back(At("Root/Bottom/AnimalBtns/ad"), AnimalBtnType::AD);
    flyReward = Get<FlyRewardProxy>("Root/FlyReward");
    flyReward->Init();

    auto& timePanel = At("Root/Top/LeftPanel/TimeProgress").GetOrAdd<TimeProgressPanel>();
    timePanel.InitCtrl();
    auto& hud = node().GetOrAdd<EventHudPanel>();
    hud.Bind(MergeGameMgr::Instance(), Get<Button>("Root/Top/LeftPanel/BtnInfo"), At("Root/Bottom"));
    panels = {timePanel, hud};
}

void MergeGameWindow::OnPreOpen() {
    for (const auto& panel : panels) panel->OnPreOpen();
    RefreshBtn();
    RefreshNewFloorTip();
}

void MergeGameWindow::OnOpen() {
    for (const auto& panel : panels) panel->OnOpen();
}

void MergeGameWindow::OnClose() {
    BaseWindow::OnClose();
    if (flyReward->inFly) flyReward->Recycle();
}

void MergeGameWindow::InitMsg() {
    for (const auto& panel : panels) panel->InitMsg();
    Listen(*btnClose, &MergeGameWindow::OnCloseClick);
    Listen(*btnNewFloor, &MergeGameWindow::OnNewFloorClick);
    Listen<SendType::MGCoinChange>(&MergeGameWindow::RefreshNewFloorTip);
    Listen<SendType::MGFloorUnlock>(&MergeGameWindow::RefreshNewFloorTip);
    Listen<SendType::MGFloorAnimalRefresh>(&MergeGameWindow::RefreshBtn);
    Listen<SendType::MGAnimalLvChange>(&MergeGameWindow::RefreshBtn);
    Listen<SendType::MGShowGuide>(&MergeGameWindow::ShowGuide);
}

void MergeGameWindow::ClearMsg() {
    for (const auto& panel : panels) panel->ClearMsg();
}

void MergeGameWindow::OnFrame() {
    // Compared with the value RefreshNewFloorTip last stored, so the camera causes a redraw only
    // when it crosses the limit.
    if (CameraNearTop() != cameraClosest) RefreshNewFloorTip();
    if (flyReward->inFly) return;
    curShowFlyTime += Clock::Delta();
    if (curShowFlyTime >= maxShowFlyTime) {
        // Cleared even when no advertisement is ready, so the next try comes a full 60 seconds
        // later. The count stands still while a bubble flies.
        curShowFlyTime = 0;
        if (ZTAdMgr::Instance().IsRewardADReady()) flyReward->Show();
    }
}

void MergeGameWindow::RefreshBtn() {
    for (AnimalBtnView& view : btnViewList) view.Refresh();
}

void MergeGameWindow::RefreshNewFloorTip() {
    cameraClosest = CameraNearTop();
    btnNewFloor->SetActive(CheckLastLockCanUnlock() && !cameraClosest);
}

bool MergeGameWindow::CheckLastLockCanUnlock() {
    const FloorInfo* floor = MergeGameMgr::Instance().curFactoryInfo->GetLastFloor(false);
    // CanUnlock stays true during a build if the coins suffice, so the start time is checked too;
    // otherwise the button would point to a floor already paid for.
    return floor && floor->CanUnlock() && floor->StartUnlockTime() == 0;
}

void MergeGameWindow::ShowGuide(GuideType type) {
    // The other steps have no hand in this window.
    if (type != GuideType::BuyAnimal) return;
    MergeGameGuideWindow::OpenWindowClick(btnViewList.front().go->Position() + handOffset, handTurn);
}

void MergeGameWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    MergeGameMgr::Instance().StartMergeGame(false);
}

void MergeGameWindow::OnNewFloorClick() {
    SoundMgr::PlaySound("click");
    // The tutorial allows no scrolling, so there would be no way back down to its chickens.
    if (!WindowMgr::IsOpen<MergeGameGuideWindow>()) MergeGameCtrl::Instance().cameraView->CameraToLastLockFloor();
}

}  // namespace MergeGame
