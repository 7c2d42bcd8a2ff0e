/*
 * Checks the farm's rules on its data, without entering the farm on screen. Saved values go in
 * before `start`; after it the tests call the model directly and compare levels, locks, incomes
 * and the pot.
 */
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "farm_fixture.h"
#include "framework/core/send.h"

using FarmModel = FarmFixture;

TEST_F(FarmModel, APurchasePegsThePenToTheFactories) {
    Play("start");
    FactoryMgr::Instance().secondIncome = 1000;
    EXPECT_EQ(Pen().GetUnlockIncome(), 162000);
    Pen().Upgrade(true);
    EXPECT_EQ(Pen().GetIncome(), 162000);
    EXPECT_EQ(Pen().AnimalCount(), 1);

    // With the factories at 1000 a second, 2000 gains a tenth, 1200 gains a half, and 800, which
    // is below them, rises to just their 1000.
    for (const auto& [before, after] : {std::pair{2000, 2200}, {1200, 1800}, {800, 1000}}) {
        Pen().SetIncome(before);
        Pen().Upgrade(true);
        EXPECT_EQ(Pen().Income(), after) << before;
    }
}

TEST_F(FarmModel, ABuiltPenWithoutAnimalsGetsOneAtLoad) {
    SeedPens(1, 0);
    Play("start");
    EXPECT_EQ(Pen().AnimalCount(), 1);
    // The seeded 1500 gives way to the factories' income when the first animal is put in at load.
    EXPECT_EQ(Pen().Income(), RoundToEven(FactoryMgr::Instance().secondIncome));
}

TEST_F(FarmModel, TheRoadOpensPensDecorationsAndBuildings) {
    Play("start");
    const auto decoration = [](FarmDecorationType type) { return Farm().GetDecorationInfo(type); };
    for (int lv = 0; lv <= 9; ++lv) {
        SCOPED_TRACE(lv);
        Road().Lv.SetValue(lv);
        EXPECT_EQ(Pen().IsLock(), lv < 3);
        EXPECT_TRUE(Pen(AnimalType::Cow).IsLock());
        EXPECT_EQ(decoration(FarmDecorationType::Pumpkin)->IsLock(1), lv < 2);
        EXPECT_EQ(decoration(FarmDecorationType::Flower)->IsLock(1), lv < 6);
        EXPECT_TRUE(decoration(FarmDecorationType::House_1)->IsLock(1));
        // Piece 4 is open while the road stands at 3: locked before its turn, and locked again
        // once laid.
        EXPECT_EQ(Road().IsLock(4), lv != 3);
        EXPECT_EQ(CEOMgr::Instance().GetInfo(300)->IsLock(), lv < 8);
    }
    // The loop leaves the road at 9, so what still keeps the cows and the house locked is not the
    // road.
    Pen().Upgrade(true);
    decoration(FarmDecorationType::Flower)->LvUp(true);
    EXPECT_FALSE(Pen(AnimalType::Cow).IsLock());
    EXPECT_TRUE(Pen(AnimalType::Sheep).IsLock());
    EXPECT_FALSE(decoration(FarmDecorationType::House_1)->IsLock(1));
}

TEST_F(FarmModel, ThePotNeverGoesBelowZero) {
    Play("set Farm_1_Reward_Cash string -107838000\nstart");
    EXPECT_EQ(Farm().rewardCash.Value(), 0);
    Farm().AddReward(162000, 1);
    // 162000 - 108000000 is -107838000, the very amount that the save held above; both ways must
    // end at 0.
    Farm().AddReward(-108000000, -1);
    Play("expect pref Farm_1_Reward_Cash = 0");
}

TEST_F(FarmModel, FarmersShareOneDiamondEveryTwoMinutes) {
    SeedPens(2, 1);
    Play("set Farm_1_AI_1_Lv int 1\nset Farm_1_AI_2_Lv int 10\nstart");
    Clock::BeginFrame(0.1f);
    const auto run = [](int seconds) {
        // Each update counts as the 0.1 seconds set above, so run(22) makes 220 of them.
        for (int i = 0; i < seconds * 10; ++i) Farm().m_Update();
    };
    for (int i : {0, 1}) Farm().GetAIInfo(i)->InWork(nullptr, false);
    run(121);
    for (int i : {0, 1}) Farm().GetAIInfo(i)->InWork(&Pen(), true);
    run(22);
    // One load is 108 times the seeded 1500. After 22 seconds one is in, after 122 two, yet they
    // bring a single diamond.
    EXPECT_EQ(Farm().rewardCash.Value(), 162000);
    run(100);
    EXPECT_EQ(Farm().rewardCash.Value(), 2 * 162000);
    EXPECT_EQ(Farm().rewardDiamond.Value(), 1);
    EXPECT_FALSE(Farm().GetAIInfo(0)->CanRewardDiamond());
    EXPECT_TRUE(Farm().GetAIInfo(1)->CanRewardDiamond());
}

TEST_F(FarmModel, ARebornStartsNoConstruction) {
    Play("start");
    UseOldMode();
    Pen().Upgrade(true);
    Pen().SetLastTime(1);
    Send::SendMsg<SendType::RebornMsg>();
    // A stamp above 1 shows that the message wrote a new one.
    EXPECT_GT(Pen().LastTime(), 1);
    Play("away 400\nwait 2");
    EXPECT_FALSE(Pen(AnimalType::Cow).IsBuilt());
}

TEST_F(FarmModel, ImpossibleSavedLevelsAndAmountsReadAsTheNearestSoundOnes) {
    Play(R"(
        set Farm_1_AI_1_Lv int -2147483648
        set Farm_1_AI_2_Lv int 99
        set Farm_1_Decoration_Road int 2147483647
        set Farm_1_Decoration_Pumpkin int -1
        set 1_FarmAnimal_1_Lv int -2147483648
        set 1_FarmAnimal_1_Cash string nan
        set Farm_1_Reward_Cash string -inf
        set Farm_1_Reward_Diamond string junk
        start
        wait 1
    )");
    EXPECT_EQ(Farm().GetAIInfo(0)->Lv.Value(), 0);
    EXPECT_EQ(Farm().GetAIInfo(1)->Lv.Value(), 10);
    EXPECT_EQ(Road().Lv.Value(), 9);
    EXPECT_EQ(Farm().GetDecorationInfo(FarmDecorationType::Pumpkin)->Lv.Value(), 0);
    EXPECT_EQ(Pen().Lv(), 0);
    EXPECT_EQ(Pen().Income(), 0);
    EXPECT_EQ(Farm().rewardCash.Value(), 0);
    EXPECT_EQ(Farm().rewardDiamond.Value(), 0);
    // The corrected levels must reach the save too, not just the values in memory.
    Play("expect pref Farm_1_AI_1_Lv = 0\nexpect pref Farm_1_Decoration_Road = 9");
}
