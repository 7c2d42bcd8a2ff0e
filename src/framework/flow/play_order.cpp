// The code that has to know every manager: who starts, ticks and saves, and in which order.

#include "framework/cloud/cloud_save_mgr.h"
#include "framework/cloud/google_sign_mgr.h"
#include "framework/flow/battle_ctrl.h"
#include "framework/flow/battle_mgr.h"
#include "framework/flow/game_state_mgr.h"
#include "framework/flow/launch.h"
#include "framework/flow/loading_window.h"
#include "framework/flow/player_mgr.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/settings_mgr.h"
#include "framework/ui/window_mgr.h"
#include "services/analytics/analytics_manager.h"

// The order carries dependencies: the world decides the factory, and every floor's profit comes from the managers
// before the factories'.
void Launch::InitManagers() {
    ObjectPool::Instance().Init();
    BattleMgr::Instance().Init();
    SettingsMgr::Instance().Init();
}

// Every frame from the very first, in every state.
void Launch::UpdateManagers() {
    CloudSaveMgr::Instance().Update();
}

// When focus is lost after start-up.
void Launch::SaveManagers() {}

// When focus is lost or regained in the modes that earn while away.
void Launch::CountOfflineTime(bool /*pause*/) {}

// When focus is regained after start-up.
void Launch::OnReturn() {}

void GameStateMgr::EnterMain() {
    BattleMgr::Instance().StartBattle();
}

void LoadingWindow::ShowMainScreen() {
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void BattleMgr::StartBattle() {
    PlayerMgr::Instance().StartBattle();
    state = BattleState::Game;
    BattleCtrl::Instance().StartBattle();
}

// The first time that play starts.
void BattleCtrl::FirstStart() {
    Zentra::Bundles::Internal::Analytics::AnalyticsManager::TrackGameStarted("GameStart");
    GoogleSignMgr::Instance().Init();
}

// Every frame of the main game.
void BattleCtrl::UpdateMainGame() {}

// Every frame after start-up, in every mode.
void BattleCtrl::UpdateEveryMode() {}
