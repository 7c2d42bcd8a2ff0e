/*
 * Plays the gold-egg factory inside the running game and compares three things: the coin counter
 * that the manager keeps, the total that the open factory shows, and the text in the save. A test
 * first starts the game with enough floors, then may set the manager's last time to choose when
 * laying counts from, and then lets game time pass. Enter does those steps for the tests that
 * watch eggs and coins inside the factory.
 */
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/scene/scene.h"
#include "framework/flow/battle_mgr.h"
#include "framework/save/local_save.h"
#include "minigames/gold_egg/gold_egg_factory_ctrl.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"
#include "side_game_test.h"

using namespace GoldEggFactory;

namespace {

class GoldEggTest : public SideGameTest {
protected:
    static GoldEggFactoryMgr& Mgr() { return GoldEggFactoryMgr::Instance(); }
    static double Shown() { return GoldEggFactoryCtrl::Instance().curCoin; }

    /// Inside the factory, with nothing laid yet.
    void Enter(int goldFloors) {
        for (int id = 2; id <= goldFloors; ++id) Play(Format("set 1_{0}_GEF_FLOOR_LV int 1", id));
        Play("set EggShotLv int 0");  // past the farm's other introduction
        StartWithFloors(7);
        Mgr().SetLastTime(Clock::UnixSeconds());
        Play("tap BtnFarmBuild\nuntil visible BtnFarmGoldenEgg\nwait 0.8\ntap BtnFarmGoldenEgg");
        ASSERT_EQ(BattleMgr::Instance().state, BattleState::GoldEggFactory);
    }
};

TEST_F(GoldEggTest, NothingIsLaidBeforeTheIntroduction) {
    Play("set GEF_COIN string junk\nset GEF_LAST_TIME string junk");
    StartWithFloors(6);
    EXPECT_FALSE(Mgr().canShowBtn);
    Wait(7);
    EXPECT_EQ(Mgr().Coin(), 0);

    Mgr().SetLastTime(Clock::UnixSeconds());
    // Laying pays in steps: still nothing after 5.9 seconds, and by 6.2 seconds about 0.06 of one
    // second's income.
    Wait(5.9f);
    EXPECT_EQ(Mgr().Coin(), 0);
    Wait(0.3f);
    EXPECT_NEAR(Mgr().Coin(), FactoryMgr::Instance().secondIncome * 0.06, 1);
}

TEST_F(GoldEggTest, TimeAwayPaysButAClockSetBackTakesNothing) {
    StartWithFloors(7);
    Play("away 100");
    const double earned = Mgr().Coin();
    // A hundred seconds away are worth two seconds of income, so 0.02 for each second.
    EXPECT_NEAR(earned / FactoryMgr::Instance().secondIncome, 2, 0.03);
    Play("away -5000");
    EXPECT_EQ(Mgr().Coin(), earned);
}

TEST_F(GoldEggTest, TheCounterIsSavedAsAnExactWholeNumber) {
    StartWithFloors(1);
    // Halves go to the even neighbour, 2.5 to 2 but 3.5 to 4, and -0.3 must not be written as -0.
    for (auto [value, text] : {std::pair{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {-0.3, "0"}}) {
        Mgr().SetCoin(value);
        EXPECT_EQ(LocalSave::GetString("GEF_COIN"), text);
    }
    Mgr().SetCoin(1e200 / 3);
    EXPECT_EQ(ParseDouble(LocalSave::GetString("GEF_COIN")), 1e200 / 3);
}

class GoldEggChute : public GoldEggTest, public ::testing::WithParamInterface<int> {};

TEST_P(GoldEggChute, EveryCoinReachesTheButton) {
    Enter(GetParam());
    Wait(10);
    // The slowest frames that the game allows must not drop a coin through the chute either.
    for (int frame = 0; frame < 100; ++frame) Scene::Step(Clock::maxFrameTime);
    Mgr().SetLastTime(0);  // no more eggs
    // Coins already on their way need this time to land before the two totals can agree.
    Wait(10);

    const double gain = Mgr().GetFloorInfo(1)->GetGain();
    const long coins = std::lround(Mgr().Coin() / gain);
    EXPECT_GE(coins, 5 * GetParam());
    EXPECT_EQ(std::lround(Shown() / gain), coins);
}

INSTANTIATE_TEST_SUITE_P(Floors, GoldEggChute, ::testing::Range(1, GoldEggFactoryMgr::maxFloor + 1));

TEST_F(GoldEggTest, EggsGoBackToThePoolAtTheirOwnSize) {
    Enter(5);
    int pooled = 0;
    for (int step = 0; step < 40; ++step) {
        Wait(0.2f);
        for (const Handle<Node>& idle : Find("Pool").Children()) {
            if (idle->name != "Product/Egg_22(Clone)") continue;
            // An egg that stays idle is counted again at each step; the count only proves that the
            // size was tested at all.
            ++pooled;
            ASSERT_EQ(idle->LocalScale(), Vec3(1));
        }
    }
    EXPECT_GT(pooled, 0);
}

TEST_F(GoldEggTest, LeavingAtAnyMomentLosesNoCoin) {
    Enter(5);
    const double cash = CurrencyMgr::Instance().Gold();
    for (float seconds : {0.3f, 0.9f, 1.6f, 2.2f, 2.9f, 3.4f, 4.7f}) {
        Wait(seconds);
        Play("tap Win_TopDataWindow/Root/up/btnClose\nwait 1.3\nexpect hidden Product/coinGold(Clone)");
        EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
        Play("tap BtnFarmGoldenEgg");
        // Compared straight after coming back, so a coin that was in flight at the exit has to be
        // in both totals.
        EXPECT_EQ(Shown(), Mgr().Coin());
    }
    EXPECT_GT(Shown(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash);
}

}  // namespace
