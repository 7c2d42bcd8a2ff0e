/*
 * Runs the parkour game as a small state machine. StartGame builds the scene on first use, swaps
 * the windows and fixes the reward rate; a press then moves Idle to Battle, where OnFrame drives
 * the row before the track. The row reports its end through Complete, which either opens the
 * result window at once or plays the finish show first. Apart from that, a saved time stamp holds
 * the entry back until the cool-down has passed, and OnFrame looks at it whether or not a run is
 * on.
 */
#include "minigames/parkour/parkour_game_ctrl.h"

#include "economy/factories/factory_mgr.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "framework/time/time_mgr.h"
#include "minigames/first_factory.h"
#include "minigames/parkour/level_proxy.h"
#include "minigames/parkour/parkour_game_complete_window.h"
#include "minigames/parkour/parkour_game_window.h"
#include "minigames/parkour/player_proxy.h"
#include "windows/hud/main_window.h"
#include "windows/hud/top_data_window.h"

namespace ParkourGame {
namespace {

constexpr const char* lastTimeKey = "PG_LAST_TIME";
constexpr float cameraMoveTime = 0.5f;

/// Narrow screens need a wider angle to show the whole track.
float FieldOfView(float aspect) {
    // A 9:16 screen has an aspect of 0.5625 and gets 60; 3:4 gets 55 and 9:20 gets 65.
    if (aspect > 0.7f) return 55;
    return aspect > 0.5f ? 60 : 65;
}

}  // namespace

void ParkourGameCtrl::Init() {
    m_lastTime.SetKey(lastTimeKey, 0);
    isInit = true;
    // The floors may have been reached before this point, so one look is taken without waiting for
    // FloorUnlock.
    CheckUnlock();
    InitMsg();
}

void ParkourGameCtrl::Clear() {
    ClearMsg();
}

void ParkourGameCtrl::InitMsg() {
    Listen<SendType::FloorUnlock>(&ParkourGameCtrl::FloorUnlock);
}

void ParkourGameCtrl::ClearMsg() {
    StopListening();
}

void ParkourGameCtrl::CheckUnlock() {
    if (canShowBtn || !FirstFactoryHasReached(unlockFloors)) return;
    canShowBtn = true;
    Send::SendMsg<SendType::ShowPGEnter>();
}

void ParkourGameCtrl::GameOver(bool /*success*/) {
    // The stamp comes before the message, so a listener that asks CanShowEnter already gets false.
    SetLastTime(TimeMgr::GetTimeStamp(true));
    Send::SendMsg<SendType::ShowPGEnter>();
}

void ParkourGameCtrl::CheckCoolDownTime() {
    // A run after now can only come from a clock that was set back; counted from it, the wait would last as long.
    const std::int64_t now = TimeMgr::GetTimeStamp(true);
    if (LastTime() > now) SetLastTime(now);
    CheckCurTimeSpan(LimitMinute);
    if (timeSpan <= 0) Reset();
}

void ParkourGameCtrl::CheckCurTimeSpan(float minutes) {
    // A stamp of 1000 read at 1300 gives 1000 + 600 - 1300 = 300 seconds still to wait.
    timeSpan = static_cast<double>(LastTime()) + minutes * 60 - Clock::Now();
}

void ParkourGameCtrl::Reset() {
    SetLastTime(0);
    Send::SendMsg<SendType::ShowPGEnter>();
}

void ParkourGameCtrl::OnFrame() {
    if (LastTime() > 0) {
        curTime += Clock::Delta();
        if (curTime >= checkTime) {
            curTime = 0;
            CheckCoolDownTime();
        }
    }
    if (BattleMgr::Instance().state != BattleState::ParkourGame) return;

    switch (state) {
        case ParkourGameState::Idle:
            if (!Input::Pressed()) break;
            state = ParkourGameState::Battle;
            m_player->SetRun(true);
            break;
        case ParkourGameState::Battle:
            m_player->OnUpdate();
            m_level->OnUpdate();
            break;
        case ParkourGameState::CompleteShow: m_player->OnCompleteUpdate(); break;
        case ParkourGameState::GameOver: break;
    }
}

void ParkourGameCtrl::BuildScene() {
    // The template stands well away from the other scenes, so its position is kept.
    itemGo = ObjectPool::Get("ParkourGame", "ParkourGame", node(), false);
    m_camera = itemGo->Get<Camera>("Camera");
    // Read before any finish show moves the camera; ResetCamera goes back to it.
    defaultCameraPoint = PointData(m_camera->node(), true);
    completeCameraPoint.SetPos({7.02f, 10.84f, -6.2f});
    completeCameraPoint.SetEuler({45, -45, 0});

    m_player = itemGo->At("Player").GetOrAdd<PlayerProxy>();
    m_player->Init();
    m_level = itemGo->At("Levels").GetOrAdd<LevelProxy>();
    m_camera->fieldOfView = FieldOfView(Screen::Aspect());
}

void ParkourGameCtrl::StartGame(bool start) {
    if (!itemGo) BuildScene();
    StopCompleteShow();
    BattleMgr::Instance().state = start ? BattleState::ParkourGame : BattleState::Game;
    Send::SendMsg<SendType::MiniGameStart>(start);

    if (start) {
        ResetCamera();
        // Comes to thirty seconds of income, 300 * 0.1: an income of 24 a second gives 720.
        MaxReward = FactoryMgr::Instance().secondIncome * maxRewardTime * maxRewardMul;
        state = ParkourGameState::Idle;
        // Divided by 8 chickens, 6 levels and 3 / 0.2 = 15 eggs, a MaxReward of 720 comes to 1 for
        // each level.
        curPerLvReward = MaxReward / maxPlayerCount / maxAnimalLv / (maxCompleteShowTime / maxSpawnEggTime);
        WindowMgr::OpenWindow<ParkourGameWindow>();
        WindowMgr::CloseWindow<MainWindow>();
        WindowMgr::CloseWindow<TopDataWindow>();
    } else {
        WindowMgr::CloseWindow<ParkourGameWindow>();
        WindowMgr::OpenWindow<MainWindow>();
        WindowMgr::OpenWindow<TopDataWindow>();
    }
    m_player->StartGame(start);
    m_level->StartGame(start);
    itemGo->SetActive(start);
}

void ParkourGameCtrl::Retry() {
    StopCompleteShow();
    ResetCamera();
    state = ParkourGameState::Idle;
    m_player->Restart();
    m_level->Retry();
    Send::SendMsg<SendType::PGRetry>();
}

void ParkourGameCtrl::ResetCamera() {
    m_camera->node().SetLocalPosition(defaultCameraPoint.pos);
    m_camera->node().SetLocalEuler(defaultCameraPoint.euler);
}

void ParkourGameCtrl::Complete(int lv) {
    // The line can be touched more than once; the first report leaves Battle, so later ones are
    // dropped.
    if (state != ParkourGameState::Battle) return;
    if (lv > 0) {
        state = ParkourGameState::CompleteShow;
        coDelayComplete = CoDelegator::StartTask(DelayComplete());
    } else {
        state = ParkourGameState::GameOver;
        ParkourGameCompleteWindow::OpenWindow(0);
    }
}

Routine ParkourGameCtrl::DelayComplete() {
    SoundMgr::PlaySound("Parkour/finish");
    m_level->CompleteShow();
    Tween::LocalMove(m_camera->node(), completeCameraPoint.pos, cameraMoveTime);
    Tween::LocalRotate(m_camera->node(), completeCameraPoint.euler, cameraMoveTime);
    co_await m_player->CompleteShow();

    m_level->Complete();
    // OnFrame updates the laying row only while state is CompleteShow, so this wait is the laying
    // time and the next line ends it.
    co_await Seconds(maxCompleteShowTime);
    state = ParkourGameState::GameOver;
    co_await Seconds(eggFlyTime);
    ParkourGameCompleteWindow::OpenWindow(GetTotalReward());
}

// The routine would open the result window later, and the camera tweens would pull against
// ResetCamera, so both stop before a run is set up or left.
void ParkourGameCtrl::StopCompleteShow() {
    CoDelegator::StopTask(coDelayComplete);
    Tween::KillAll(m_camera->node());
}

// Levels 3, 1 and 2 at a rate of 1 pay 6; an empty row pays 0.
double ParkourGameCtrl::GetTotalReward() const {
    double total = 0;
    for (int lv : m_player->animalLvList) total += GetLvReward(lv);
    return std::min(MaxReward, total);
}

}  // namespace ParkourGame
