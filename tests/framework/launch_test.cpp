#include "framework/flow/launch.h"

#include "economy/factories/factory_info.h"
#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "engine/audio/audio.h"
#include "framework/config/json_mgr.h"
#include "framework/flow/battle_mgr.h"
#include "framework/flow/game_state_mgr.h"
#include "framework/flow/zt_manager.h"
#include "framework/save/local_save.h"
#include "framework/ui/window_mgr.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace {

class StartUp : public GameTest {
protected:
    /// Launches with no configuration event to come.
    void LaunchUnconfigured() {
        platform::SetServiceWorking("analytics", false);
        Play("expect error \"Could not resolve\"\nexpect error \"Failed to initialize\"\nshow Scene/Main");
    }

    const JsonInfo& switches = JsonMgr::Instance().jsonInfo;
};

TEST_F(StartUp, WithoutTheDocumentItBeginsAtTwoSecondsEndsAtThreeAndIgnoresALateOne) {
    LaunchUnconfigured();
    Play("wait 1.9");
    EXPECT_FALSE(Launch::Instance().init);
    Play("wait 1");
    EXPECT_TRUE(Launch::Instance().init);
    EXPECT_EQ(Audio::Music(), "Sound/bgm");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
    Play("wait 0.2");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);

    ZTManager::ReadyJson();
    EXPECT_FALSE(switches.reborn_enable);
}

TEST_F(StartUp, ABrokenDocumentAppliesNothingAndTheGameStillStarts) {
    WriteAsset("Json/Yolkmere.json", R"({"DefaultValues": {"reborn_enable": true)");
    Play("expect error \"not a JSON object\"\nstart");
    EXPECT_FALSE(switches.reborn_enable);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
}

TEST_F(StartUp, AFeatureSwitchedOnWhileTheTablesLoadGetsItsTable) {
    LaunchUnconfigured();
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view line) {
        if (line == "RefDataMgr Init End!!!") ZTManager::ReadyJson();
    });
    Play("start");
    Log::SetSink(previous);
    ASSERT_TRUE(switches.reborn_enable);
    EXPECT_FALSE(RefReborn::cacheMap.empty());
    EXPECT_EQ(LocalSave::GetInt("RebornCount"), 0);
}

TEST_F(StartUp, LosingFocusSavesNothingUntilTheManagersStand) {
    Play("start");
    FactoryMgr::Instance().GetCurInfo()->AddCoin(500);
    Launch::Instance().init = false;
    Play("away 0");
    EXPECT_EQ(LocalSave::GetString("Factory1_Coin", "0"), "0");
    Launch::Instance().init = true;
    Play("away 0\nexpect pref Factory1_Coin > 499");
}

TEST_F(StartUp, LoadingAgainClosesEveryWindowAndReturnsToPlay) {
    Play("start\nopen SettingWindow");
    BattleMgr::Instance().ChangeBattleState(BattleState::Pause);
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_EQ(WindowMgr::OpenList(), std::vector<std::string>{"LoadingWindow"});
    Play("wait 2.9\nexpect visible Win_LoadingWindow\nuntil hidden Win_LoadingWindow 0.5");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(StartUp, TheNetworkCheckOpensAndClosesTheConnectionTip) {
    Play("start\nservice network down\nwait 4\nexpect hidden Win_ConnectionTipWindow");
    JsonMgr::Instance().jsonInfo.check_internet = true;
    Play("until visible Win_ConnectionTipWindow 3.1\nservice network up\nuntil hidden Win_ConnectionTipWindow 3.6");
}

}  // namespace
