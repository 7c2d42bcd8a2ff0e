/*
 * Starts the whole game from a script and checks the order in which it comes up: how long it waits
 * for the configuration document, what a broken, late or mid-load document does, and from when
 * progress may be saved. The later tests cover the regular writes during play, a second loading
 * and the connection tip. Play lines move the game's time on, and the checks then read the
 * singletons that the running game shares.
 */
#include "framework/flow/launch.h"

#include "economy/achievements/achievement_data.h"
#include "economy/achievements/achievement_info.h"
#include "economy/achievements/achievement_mgr.h"
#include "economy/boosts/boost_mgr.h"
#include "economy/factories/factory_info.h"
#include "economy/factories/factory_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/stored_values.h"
#include "engine/audio/audio.h"
#include "events/merge/merge_game_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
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
        // Without analytics no document arrives, and two services report errors, which the script
        // has to expect before the scene is shown.
        platform::SetServiceWorking("analytics", false);
        Play("expect error \"Could not resolve\"\nexpect error \"Failed to initialize\"\nshow Scene/Main");
    }

    const JsonInfo& switches = JsonMgr::Instance().jsonInfo;
};

TEST_F(StartUp, WithoutTheDocumentItBeginsAtTwoSecondsEndsAtThreeAndIgnoresALateOne) {
    LaunchUnconfigured();
    // The checks fall on either side of the two limits: at 1.9 seconds nothing is initialised, at
    // 2.9 the managers stand but the battle still waits, and at 3.1 play has begun.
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
    // The text breaks off right after reborn_enable. The member that could still be read must not
    // be applied on its own.
    WriteAsset("Json/Yolkmere.json", R"({"DefaultValues": {"reborn_enable": true)");
    Play("expect error \"not a JSON object\"\nstart");
    EXPECT_FALSE(switches.reborn_enable);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
}

TEST_F(StartUp, AFeatureSwitchedOnWhileTheTablesLoadGetsItsTable) {
    LaunchUnconfigured();
    // The log line that ends the loading of the tables serves as the hook for delivering the
    // document at that very moment. The earlier sink has to be put back afterwards, or later log
    // lines would still go to this one.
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
    // Clearing the flag by hand puts the game back to the time before its managers stand: going
    // away then writes nothing, and the key still reads as its default "0".
    Launch::Instance().init = false;
    Play("away 0");
    EXPECT_EQ(LocalSave::GetString("Factory1_Coin", "0"), "0");
    Launch::Instance().init = true;
    Play("away 0\nexpect pref Factory1_Coin > 499");
}

// A crash or a power cut gives no warning: what piles up in memory during play is written every ten seconds anyway,
// with the time, so that the next start counts as away only what follows. Writing pays nothing for time away.
TEST_F(StartUp, PlayIsWrittenEveryTenSecondsAndNothingIsPaidForIt) {
    // Counts the announcements of an offline gain. As it is Tracked, its registration ends with
    // this local object.
    struct Listener : Tracked {
        void OnOfflineTimeGain() { ++pays; }
        int pays = 0;
    } listener;
    Play(R"(
        set 1_Floor_1 int 5
        set 100_WorldUnlock int 1
        set MG_START_TIME string 1803859200
        set MG_START_ID int 1
        start
    )");
    BoostMgr::Instance().AddBoost(1, true, false);
    Send::RegisterMsg<SendType::OfflineTimeGain>(&listener, &Listener::OnOfflineTimeGain);
    Play("wait 57");

    const std::int64_t now = Clock::UnixSeconds();
    // Gives the age of a saved time stamp in seconds. An age above keepEvery would mean that a
    // regular write had been missed.
    const auto keptSince = [now](const char* key) { return now - StoredValues::GetStamp(key); };
    EXPECT_LE(keptSince(OfflineMgr::OFFLINE_DATE_KEY), Launch::keepEvery);
    EXPECT_LE(keptSince("BoostLastTime_Boost_x2"), Launch::keepEvery);

    const FactoryInfo& factory = *FactoryMgr::Instance().GetCurInfo();
    const double pile = factory.Coin(), kept = StoredValues::GetAmount("Factory1_Coin");
    EXPECT_GT(kept, 0);
    // The unsaved part of the pile may be no more than the income of one interval and a second of
    // slack: with ten seconds between writes, 11 seconds at the boosted rate.
    const double boosted = factory.secondIncome * BoostMgr::Instance().totalMul;  // coins a second
    EXPECT_LE(pile - kept, (Launch::keepEvery + 1) * boosted);
    const AchievementData& goal = *AchievementMgr::Instance().GetInfo(100)->dataList.front();
    EXPECT_GT(LocalSave::GetInt("AchievementCurValue_1"), 0);
    // At least three quarters of the progress has to be in the save: with a current value of 100,
    // no less than 75.
    EXPECT_LE(goal.CurValue() - LocalSave::GetInt("AchievementCurValue_1"), goal.CurValue() / 4);
    EXPECT_GE(LocalSave::GetInt("MG_OFFLINE_TIME"), 57 - Launch::keepEvery);

    EXPECT_EQ(listener.pays, 0);
    EXPECT_FALSE(WindowMgr::IsOpen("OfflineWindow"));
}

TEST_F(StartUp, LoadingAgainClosesEveryWindowAndReturnsToPlay) {
    Play("start\nopen SettingWindow");
    // Pausing first shows that loading brings the battle back to Game from another state, and does
    // not just leave it as it was.
    BattleMgr::Instance().ChangeBattleState(BattleState::Pause);
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    EXPECT_EQ(WindowMgr::OpenList(), std::vector<std::string>{"LoadingWindow"});
    Play("wait 2.9\nexpect visible Win_LoadingWindow\nuntil hidden Win_LoadingWindow 0.5");
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(StartUp, TheNetworkCheckOpensAndClosesTheConnectionTip) {
    // The four seconds with check_internet off are longer than the 3.1 that the tip is given to
    // open below, so its absence here shows that it needs the switch.
    Play("start\nservice network down\nwait 4\nexpect hidden Win_ConnectionTipWindow");
    JsonMgr::Instance().jsonInfo.check_internet = true;
    Play("until visible Win_ConnectionTipWindow 3.1\nservice network up\nuntil hidden Win_ConnectionTipWindow 3.6");
}

}  // namespace
