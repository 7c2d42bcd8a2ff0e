/*
 * Runs the merge and lasso events through their life: unlocking, loading damaged data, saving,
 * ending and opening the guide. Most tests mix Play scripts, which set stored values, press
 * buttons and check results, with direct calls to the managers. Values set before the `start` line
 * are what the game finds when it loads.
 */
#include "economy/currency_mgr.h"
#include "economy/factories/factory_info.h"
#include "economy/factories/factory_mgr.h"
#include "economy/factories/floor_info.h"
#include "event_fixture.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/merge/merge_game_mgr.h"
#include "events/shared/letter_case.h"

using Cowboy::CowboyMgr;
using MergeGame::MergeGameMgr;
using EventStartTest = GameTest;

TEST_F(EventStartTest, TheSecondFactorysFirstAndSixthFloorsStartTheEvents) {
    Play("set Factory_1_Step int 2\nset 101_WorldUnlock int 1\nset CurWorldID int 101\nset CurFactoryID int 2\nstart");
    EXPECT_FALSE(Find("BtnMerge").ActiveSelf());
    // One floor is raised at a time, so the loop pins down the step at which each button appears:
    // merge from the first floor, lasso not before the sixth.
    for (int floors = 1; floors <= 6; ++floors) {
        FactoryMgr::Instance().GetFloorInfo(10 + floors)->Upgrade(true, true);
        EXPECT_TRUE(Find("BtnMerge").ActiveSelf());
        EXPECT_EQ(Find("BtnLasso").ActiveSelf(), floors >= 6) << floors;
    }
    Play("expect pref MG_START_ID = 21\nexpect pref CB_START_ID = 1\nexpect pref MG_START_TIME = 1803859200");
}

TEST_F(EventStartTest, BadMapDataDoesNotCrashTheStart) {
    Play("start");
    FactoryInfo& first = *FactoryMgr::Instance().GetInfo(1);
    FactoryMgr::Instance().GetInfo(2)->unlockCount = 1;
    // Keeps the real row, which is needed twice below: to copy from, and to put back.
    const RefMap* const row = std::exchange(first.refMap, nullptr);
    MergeGameMgr::Instance().Init();
    EXPECT_FALSE(MergeGameMgr::Instance().CanShowBtn());

    // Copied from `row`, because `first.refMap` is null at this point.
    RefMap unknownAnimal = *row;
    unknownAnimal.AnimalType = static_cast<AnimalType>(7);
    first.refMap = &unknownAnimal;
    MergeGameMgr::Instance().Init();
    // `unknownAnimal` lives on this test's stack while the factory belongs to a shared manager, so
    // the pointer must go back before the test ends.
    first.refMap = row;
    EXPECT_EQ(MergeGameMgr::Instance().StartID(), 1);
}

TEST_F(EventTest, DamagedLevelsAndIdsAreSetAside) {
    Seed("MG", {999, -4, 3});
    Play("set MG_START_ID int 77\nset 1_MG_ANIMAL_LV int -9\nstart\ntap BtnMerge\nwait 3");
    // A start id of 77 and levels such as 999 and -4 must neither stop the start nor spoil the
    // income and reward.
    EXPECT_NEAR(MergeGameMgr::Instance().GetSecondIncome(), 19.07, 0.01);
    EXPECT_EQ(MergeGameMgr::Instance().GetDiamondReward(), 1);
}

TEST_F(EventTest, SavingBeforeStartUpKeepsTheCoins) {
    Play("set CB_COIN string 730\nset MG_COIN string 990\nset MG_OFFLINE_TIME int 40");
    // There has been no `start`, so the managers have loaded nothing; saving now must not write
    // their empty state over the stored coins.
    CowboyMgr::Instance().SaveData();
    MergeGameMgr::Instance().SaveData();
    Play("expect pref CB_COIN = 730\nexpect pref MG_COIN = 990\nexpect pref MG_OFFLINE_TIME = 40");
}

TEST_F(EventTest, TimeRunningOutUnderTheLastNewLevelPaysOnce) {
    Seed("CB", {9, 9});
    // Slot1 is dragged onto Slot2, and the time runs out while the window for the new level is
    // still open. The script closes the windows one after the other, and the completion window
    // must end up hidden.
    Play(R"(
        set 1_CB_ANIMAL_LV int 9
        start
        tap BtnLasso
        wait 0.2
        press Slot1
        move Slot2
        release
        away 300000
        wait 2
        tap List/btnOK
        wait 0.5
        tap Win_MergeGameNewWindow/Root/btnOK
        wait 0.5
        expect hidden Win_MergeGameCompleteWindow
    )");
    // A second completion after the reward has been taken must leave the diamonds as they are.
    CowboyMgr::Instance().Complete();
    Play("expect pref Diamond = 82");
}

TEST_F(EventTest, LeavingAtOnceLeavesNoHandBehind) {
    Seed("MG", {1, 1});
    Play("set MG_GUIDE_ID int 2\nstart");
    // Opened and closed with no frame between, so whatever the opening puts off until later finds
    // the game already closed.
    MergeGameMgr::Instance().StartMergeGame(true);
    MergeGameMgr::Instance().StartMergeGame(false);
    Play("wait 0.5\nexpect hidden Win_MergeGameGuideWindow");
    // The guide must still appear on a proper opening, so hiding it above has not used it up.
    Play("tap BtnMerge\nwait 0.5\nexpect visible Win_MergeGameGuideWindow/Root/Drag");
}

TEST(EventText, TimeLeftAndLetterCase) {
    // From a day upwards the text stops at hours; below that, 9.9 seconds are cut to 09, not
    // rounded, and negative time shows as zero.
    EXPECT_EQ(EventMgr::TimeText(2 * 86400 + 5 * 3600 + 59), "2d 5h");
    EXPECT_EQ(EventMgr::TimeText(5 * 3600 + 7 * 60 + 9.9), "05:07:09");
    EXPECT_EQ(EventMgr::TimeText(-3), "00:00:00");
    // Accented Latin and Cyrillic letters change, while Japanese and Thai have no case and pass
    // through. The dotted capital İ becomes a plain i.
    EXPECT_EQ(ToUpperCase("Cow Bò Корова ウシ"), "COW BÒ КОРОВА ウシ");
    EXPECT_EQ(ToLowerCase("İnek Gà Курица วัว"), "inek gà курица วัว");
}
