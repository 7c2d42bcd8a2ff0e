// The code that has to know every manager: who starts, ticks and saves, and in which order.

#include "economy/achievements/achievement_mgr.h"
#include "economy/boosts/boost_mgr.h"
#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/features_limit_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/notice_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/spin/spin_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "egg_match/egg_match_ctrl.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/merge/merge_game_mgr.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_ctrl.h"
#include "farm/model/farm_mgr.h"
#include "farm/scene/farm_ctrl.h"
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
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"
#include "minigames/parkour/parkour_game_ctrl.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/time_count_ctrl.h"
#include "services/device/internet_detection_mgr.h"
#include "windows/hud/main_window.h"
#include "windows/hud/top_data_window.h"
#include "windows/worlds/world_tip_window.h"

// The order carries dependencies: the world decides the factory, and every floor's profit comes from the managers
// before the factories'.
void Launch::InitManagers() {
    ObjectPool::Instance().Init();
    BattleMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    ShopMgr::Instance().Init();
    SettingsMgr::Instance().Init();
    WorldMgr::Instance().Init();
    CEOMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    FloorCardMgr::Instance().Init();
    ManagerCardMgr::Instance().Init();
    RebornMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    FarmMgr::Instance().Init();
    SpinMgr::Instance().Init();
    MissionMgr::Instance().Init();
    BoostMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    TipMgr::Instance().Init();
    FeaturesLimitMgr::Instance().Init();
    RandomEggMgr::Instance().Init();
    MergeGame::MergeGameMgr::Instance().Init();
    Cowboy::CowboyMgr::Instance().Init();
    ParkourGame::ParkourGameCtrl::Instance().Init();
    GoldEggFactory::GoldEggFactoryMgr::Instance().Init();
    EggShot::EggShotMgr::Instance().Init();
    EggMatchCtrl::Instance().Init();
    NoticeMgr::Instance().Init();
}

// Every frame from the very first, in every state.
void Launch::UpdateManagers() {
    CloudSaveMgr::Instance().Update();
    ShopMgr::Instance().OnUpdate();
}

// When focus is lost after start-up, and every few seconds of play.
void Launch::SaveManagers() {
    FactoryMgr::Instance().SaveData();
    BoostMgr::Instance().QuitGame();
    AchievementMgr::Instance().SaveData();
    MergeGame::MergeGameMgr::Instance().SaveData();
    Cowboy::CowboyMgr::Instance().SaveData();
}

// Every few seconds of play, in every mode. The store commits it with the rest of the frame.
void Launch::KeepManagers() {
    SaveManagers();
    OfflineMgr::Instance().StillRunning();
}

// When focus is lost or regained in the modes that earn while away.
void Launch::CountOfflineTime(bool pause) {
    OfflineMgr::Instance().OnPause(pause);
}

// When focus is regained after start-up.
void Launch::OnReturn() {
    RandomEggMgr::Instance().CheckOfflineTime();
}

void GameStateMgr::EnterMain() {
    WindowMgr::OpenWindow<MainWindow>();
    WindowMgr::OpenWindow<TopDataWindow>();
    BattleMgr::Instance().StartBattle();
}

void LoadingWindow::ShowMainScreen() {
    GameStateMgr::Instance().SwitchState(GameState::Main);
    WorldTipWindow::OpenWindow();
}

void BattleMgr::StartBattle() {
    PlayerMgr::Instance().StartBattle();
    state = BattleState::Game;
    BattleCtrl::Instance().StartBattle();
    FactoryMgr::Instance().CheckAllComplete();
    NoticeMgr::Instance().StartBattle();
}

// The first time that play starts.
void BattleCtrl::FirstStart() {
    TimeCountCtrl::Instance().Init();
    CameraCtrl::Instance().Init();
    FactoryCtrl::Instance().Init();
    FarmCtrl::Instance().Init();
    OfflineMgr::Instance().OnPause(false);
    Zentra::Bundles::Internal::Analytics::AnalyticsManager::TrackGameStarted("GameStart");
    GoogleSignMgr::Instance().Init();
    InternetDetectionMgr::Instance().Init();
}

// Every frame of the main game.
void BattleCtrl::UpdateMainGame() {
    BoostMgr::Instance().m_Update();
    FactoryMgr::Instance().m_Update();
    FarmMgr::Instance().m_Update();
    TipMgr::Instance().m_Update();
    RandomEggMgr::Instance().m_Update();
}

// Every frame after start-up, in every mode.
void BattleCtrl::UpdateEveryMode() {
    MergeGame::MergeGameMgr::Instance().m_Update();
    Cowboy::CowboyMgr::Instance().m_Update();
    GoldEggFactory::GoldEggFactoryMgr::Instance().OnUpdate();
}
