/*
 * Takes a task game from its opening to the return to the farm. Ready puts the game in the farm's
 * place and zeroes the count, StartGame opens it to input, and each change of count goes out as a
 * message. GameOver closes input at once, but the farm returns only when the reward window's
 * callback runs.
 */
#include "farm/tasks/base_mini_game_ctrl.h"

#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "farm/model/farm_mgr.h"
#include "farm/scene/farm_view.h"
#include "farm/windows/farm_mini_game_window.h"
#include "farm/windows/farm_reward_window.h"
#include "farm/windows/farm_window.h"
#include "framework/core/send.h"
#include "framework/time/time_delay_ctrl.h"
#include "windows/hud/top_data_window.h"

void BaseMiniGameCtrl::RestoreFarmWindows() {
    WindowMgr::CloseWindow<FarmMiniGameWindow>();
    WindowMgr::OpenWindow<TopDataWindow>();
    WindowMgr::OpenWindow<FarmWindow>();
}

void BaseMiniGameCtrl::Init(AnimalType type) {
    animalType = type;
    targetCount = FarmMgr::GetMiniGameTarget(type);
    m_camera = Get<Camera>("Camera");
    psComplete = TryGet<ParticleSystem>("fx_Confetti");
}

void BaseMiniGameCtrl::Ready(FarmView& view) {
    farmView = view;
    ShowGame(true);
    PreStart();
}

// Game and farm are shown by turns, so farmView must be set before this runs, as Ready does.
void BaseMiniGameCtrl::ShowGame(bool show) {
    SetActive(show);
    farmView->Show(!show);
}

void BaseMiniGameCtrl::PreStart() {
    isStarted = false;
    SetCurCount(0);
}

void BaseMiniGameCtrl::SetCurCount(int value) {
    m_curCount = value;
    Send::SendMsg<SendType::FarmMiniGameCountChange>();
}

void BaseMiniGameCtrl::GameOver() {
    isStarted = false;
    if (psComplete) psComplete->Play();
    // The wait leaves the confetti a second on screen before the reward window opens.
    TimeDelayCtrl::AddDelay(rewardDelay, this, [game = Handle<BaseMiniGameCtrl>(this)] {
        FarmRewardWindow::OpenWindow([game] { game->ReturnToFarm(); });
    });
}

void BaseMiniGameCtrl::ReturnToFarm() {
    ShowGame(false);
    farmView->farmInfo->RefreshTask(true);
    Recycle();
    RestoreFarmWindows();
}
