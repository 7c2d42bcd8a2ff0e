/*
 * Plays the economy on the round-numbered tables of EconomyTest and compares money, floor and
 * offline results with amounts worked out by hand. A test first writes the save it needs, as Start
 * loads it, and changes switches in the function passed to Start. It then lets time pass, either
 * with Run, which plays frames, or with MoveClock, which shifts the clock without playing any.
 * Coins gather in a factory at a rate of gain times speed over 2 and reach the wallet when
 * collected. Large amounts are compared by ratio, small ones exactly.
 */
#include <gmock/gmock.h>

#include "economy/boosts/boost_mgr.h"
#include "economy/economy_fixture.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/features_limit_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "framework/flow/battle_mgr.h"

using Money = EconomyTest;
using Floors = EconomyTest;
using Offline = EconomyTest;

TEST_F(Money, RoundsHalvesToEvenAndSavesGoldUnrounded) {
    Start();
    struct Case {
        double value, kept;
        const char* saved;
    };
    // 2.5 is kept as 2, its even neighbour, but saved as "3": the save is written from the
    // unrounded value, with halves going away from zero. The last row shows that 15 significant
    // digits are saved.
    for (const Case& c : {Case{2.5, 2, "3"},
                          {3.5, 4, "4"},
                          {-2.5, -2, "-3"},
                          {-0.2, 0, "0"},
                          {12345678901234567890.0, 12345678901234567890.0, "12345678901234600000"}}) {
        Wallet().SetGold(c.value);
        EXPECT_EQ(Wallet().Gold(), c.kept);
        EXPECT_EQ(LocalSave::GetString("Gold"), c.saved);
    }
    // Diamonds are rounded before they are saved, so the same 2.5 gives "2" here.
    Wallet().SetDiamond(2.5);
    EXPECT_EQ(LocalSave::GetString("Diamond"), "2");
}

TEST_F(Money, AnnouncesChangesOnlyWhereTheyAreShown) {
    Start();
    Listener gold(SendType::GoldChange), diamonds(SendType::DiamondChange), missions(SendType::MissionValueAdd);
    // Adding nothing still announces the gold, but does not count towards a mission.
    Wallet().AddCoin(0);
    EXPECT_EQ(gold.count, 1);
    EXPECT_EQ(missions.count, 0);

    BattleMgr::Instance().state = BattleState::EggMatch;
    Wallet().AddCoin(5);
    Wallet().AddDiamond(1);
    // Still the one message from before the egg match: the 5 coins added during it were not
    // announced as gold.
    EXPECT_EQ(gold.count, 1);
    EXPECT_EQ(diamonds.count, 1);
    EXPECT_EQ(missions.count, 1);
}

TEST_F(Money, DamagedAmountsAndStampsReadAsZeroWithAWarning) {
    std::string warnings;
    // Declared ahead of the assignment because the new sink captures it by reference and passes
    // each line on to it. It is put back before `warnings` goes out of scope.
    Log::Sink game;
    game = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.append(line).append("\n");
        game(level, line);
    });
    // Four kinds of damage: a number too large for a double, a word, not-a-number and a negative
    // amount.
    LocalSave::SetString("Gold", "1e999");
    LocalSave::SetString("Diamond", "lots");
    LocalSave::SetString("Factory1_Coin", "NaN");
    LocalSave::SetString("Factory2_Coin", "-5");
    for (const char* key : {"OfflineDate", "1_Floor_6_StartUnlockTime", "BoostTotalTime_Boost_x2"})
        LocalSave::SetString(key, "soon");
    Start();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Factory(1).Coin(), 0);
    EXPECT_EQ(Factory(2).Coin(), 0);
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 0);
    EXPECT_EQ(Floor(6).StartUnlockTime(), 0);
    EXPECT_EQ(BoostMgr::Instance().totalMul, 1);
    Log::SetSink(game);
    // The quotes are part of the search, so "Gold" has to appear as a whole key.
    for (const char* key :
         {"Gold", "Diamond", "Factory1_Coin", "Factory2_Coin", "OfflineDate", "BoostTotalTime_Boost_x2"})
        EXPECT_THAT(warnings, testing::HasSubstr(fmt::format("\"{}\"", key)));
}

TEST_F(Floors, ImpossibleSavedNumbersReadAsTheNearestPossibleOnes) {
    constexpr int huge = std::numeric_limits<int>::max();
    for (const char* key : {"1_Floor_1", "1_Floor_1_Prestige", "WorldLv", "FACTORY_1_CONVEYOR_SKIN_ID"})
        LocalSave::SetInt(key, huge);
    for (const char* key : {"1_Floor_2", "1_FloorCardID"}) LocalSave::SetInt(key, -1);
    LocalSave::SetFloat("1_FloorCardProfit", -5);
    LocalSave::SetFloat("1_FloorCardExtraProfit", 3e38f);
    // The smallest 64-bit integer; simply subtracting it from the current time would overflow.
    LocalSave::SetString("OfflineDate", "-9223372036854775808");
    Start();
    EXPECT_EQ(Floor(1).Lv(), 25);
    EXPECT_EQ(Floor(2).Lv(), 0);
    EXPECT_EQ(Floor(1).GetProductID(), 1);
    EXPECT_EQ(Factory(1).ConveyorSkinID(), 5);
    EXPECT_GT(Factory(1).GetTotalStep(), 0);
    // Level 25, the last in the table, has speed 12.5, and the huge prestige counts as ten, each
    // worth a factor of 4.
    EXPECT_AMOUNT(Floor(1).GetSecondIncome(), 178 * 2 * std::pow(4, 10) * 1.5 * 12.5 / 2);
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 0);
}

TEST_F(Floors, ANewGameOpensProducesCollectsAndLevels) {
    Start();
    const FeaturesLimitMgr& features = FeaturesLimitMgr::Instance();
    EXPECT_AMOUNT(Factory(1).secondIncome, 5.5);  // the locked first floor: 20 a product at speed 0.55
    EXPECT_EQ(Factory(3).secondIncome, 0);        // in a locked world
    ASSERT_TRUE(Floor(1).CanUnlock());
    Floor(1).Upgrade();

    Run(6.5);  // 4 s to make a product and 3 s on the conveyor
    EXPECT_EQ(Factory(1).Coin(), 0);
    EXPECT_FALSE(features.IsFeaturesOpen(FeaturesType::Collect));
    // 51.5 s in all: products arrive at 7 s and then every 4 s up to 51 s, which makes 12 of them,
    // worth 20 each.
    Run(45);
    EXPECT_EQ(Factory(1).Coin(), 240);
    EXPECT_EQ(features.FeaturesOpenID(), static_cast<int>(FeaturesType::Collect));

    Factory(1).CollectCoin();
    ASSERT_TRUE(Floor(1).CanUpgrade());
    Floor(1).Upgrade();
    // The second level costs exactly what was collected.
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(LocalSave::GetInt("1_Floor_1"), 2);
    EXPECT_EQ(features.FeaturesOpenID(), static_cast<int>(FeaturesType::Mission));
}

TEST_F(Floors, IncomeAndPricesMultiplyEveryBonus) {
    SaveFloors(1, 4, 10);
    LocalSave::SetInt("Factory_1_Step", 1);
    LocalSave::SetInt("1_Floor_3_Prestige", 1);
    LocalSave::SetInt("1_UpgradeLv", 1);         // price x1.5
    LocalSave::SetInt("3_UpgradeLv", 1);         // floors 1-3 twice as fast
    LocalSave::SetInt("CEOLv_1", 2);             // profit x2
    LocalSave::SetInt("CEOLv_3", 1);             // levels x0.75
    LocalSave::SetInt("AchievementState_1", 3);  // x2
    LocalSave::SetFloat("3_FloorCardProfit", 0.25f);
    LocalSave::SetFloat("3_FloorCardExtraProfit", 1.5f);
    Start([] {
        Switches().new_prestige_enable = true;
        Switches().floor_unlock_cost_mul = 0.5f;
    });

    // The 4 * 3 comes with the prestige of floor 3, and 1.25 * 1.5 with its card, whose saved
    // profit of 0.25 is added to 1.
    const double gain = 1e32 * 73 * 2 * 2 * (4 * 3) * 1.5 * 2 * 1.25 * 1.5;
    EXPECT_AMOUNT(Floor(3).gain, gain);
    EXPECT_AMOUNT(Floor(3).GetSecondIncome(), gain * 10 / 2);
    // Floor 4 has neither prestige nor card and is outside floors 1-3, so it runs at 5, the plain
    // speed of level 10, where floor 3 runs at 10.
    EXPECT_AMOUNT(Floor(4).GetSecondIncome(), 1e33 * 73 * 2 * 2 * 1.5 * 2 * 5 / 2);
    EXPECT_AMOUNT(Floor(3).GetUpgradeCost(), 1e33 * 4 * 6 * 10 * 0.75 * 4);
    EXPECT_AMOUNT(Floor(1).GetUnlockCost(), 2e32 * 31);
    EXPECT_AMOUNT(Floor(5).GetUnlockCost(), 2e36 * 7);
    // The switch that halves the unlock price shows on floor 8, but not on floors 1 and 5 above.
    EXPECT_AMOUNT(Floor(8).GetUnlockCost(), 2e39 * 7 * 0.5);
    EXPECT_EQ(Floor(4).GetProductID(), 14);
    EXPECT_EQ(Factory(1).GetFactoryModelMap(), "Factory_1_2");
}

TEST_F(Floors, TheOldMapOpensEveryWorldAndIgnoresSteps) {
    SaveFloors(1, 1);
    LocalSave::SetInt("Factory_1_Step", 1);
    Start([] { Switches().new_map_enable = Switches().new_balance = false; });
    EXPECT_TRUE(Worlds().GetInfo(102)->WorldUnlock());
    EXPECT_EQ(Floor(1).gain, 20);
    EXPECT_AMOUNT(Floor(2).GetUnlockCost(), 2e3 * 3);
    EXPECT_EQ(Floor(21).GetUnlockCost(), 0);  // a world's first floor
    EXPECT_AMOUNT(Floor(11).GetUnlockCost(), 2e12 * 3);
    EXPECT_EQ(Factory(1).GetFactoryModelMap(), "Old_1");
    EXPECT_EQ(UpgradeMgr::Instance().GetTypeList(UpgradeType::Common).size(), 3u);

    Worlds().NextWorld(101, true);
    Run(20);
    EXPECT_EQ(Factory(1).Coin(), 0);  // other worlds stand still
    // The tables end at world 102, so the player stays where they are.
    Worlds().NextWorld(103, true);
    EXPECT_EQ(Worlds().CurWorldID(), 101);
}

TEST_F(Floors, ABuiltFloorIsPaidTwiceAndAFirstFloorOpensItself) {
    SaveFloors(1, 5);
    Start();
    Listener chances(SendType::AddEggMatchChance);
    // Floor 6 takes 14e7 twice, to start the build and to open the floor, and floor 11 takes 14e12
    // once. The wallet must end at 0.
    Wallet().SetGold(2 * 14e7 + 14e12);
    Floor(6).Upgrade();
    EXPECT_EQ(Floor(6).Lv(), 0);
    MoveClock(30);
    EXPECT_EQ(Floor(6).GetSkipCost(), 150);
    Wallet().SetDiamond(150);
    Floor(6).SkipUnlockTime(false);
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Floor(6).GetUnlockTimeProgress(), 1);
    Floor(6).Upgrade();
    EXPECT_EQ(Floor(6).Lv(), 1);
    EXPECT_EQ(chances.count, 1);

    Floor(11).Upgrade();
    // Floor 11 builds for 600 s: at 598 s it is still closed, and at 602 s it has opened without a
    // second Upgrade.
    Run(598);
    EXPECT_EQ(Floor(11).Lv(), 0);
    Run(4);
    EXPECT_EQ(Floor(11).Lv(), 1);
    EXPECT_EQ(Wallet().Gold(), 0);
}

TEST_F(Floors, SkippingFinishesABuildTimeWithAFractionOfASecond) {
    LocalSave::SetInt("CEOLv_3", 1);  // 1771.875 s
    Start();
    Floor(6).Upgrade(true);
    Floor(6).SkipUnlockTime(true);
    // Skipping just the 1771 whole seconds would leave the progress a little short of 1.
    EXPECT_EQ(Floor(6).GetUnlockTimeProgress(), 1);
}

TEST_F(Floors, TwelveTapsDoubleTheSpeedForTwoSeconds) {
    SaveFloors(1, 1);
    Start();
    // One tap more than the twelve that are needed, so a speed that kept growing would show.
    for (int tap = 0; tap < 13; ++tap) Floor(1).Acc();
    EXPECT_FLOAT_EQ(Floor(1).accSpeed, 2);
    EXPECT_AMOUNT(Factory(1).secondIncome, 10.0);
    // At double speed a product takes 2 s instead of 4, so one is finished just as the speed drops
    // back.
    Run(2);
    EXPECT_NE(Floor(1).GetProductWithID(0), nullptr);
    EXPECT_EQ(Floor(1).accSpeed, 1);
}

TEST_F(Floors, PrestigeTradesLevelsForFourfoldProfit) {
    SaveFloors(1, 2, 25);
    Start();
    Floor(1).PrestigeUpgrade();
    Floor(2).PrestigeUpgrade();
    EXPECT_EQ(Floor(1).gain, 80);
    EXPECT_EQ(Floor(1).GetUpgradeCost(), 960);
    EXPECT_TRUE(Floor(1).IsPrestigeMax());
    EXPECT_FALSE(Floor(2).IsPrestigeMax());
}

TEST_F(Floors, ABoughtBoostDoublesCoinsUntilItEnds) {
    SaveFloors(1, 1);
    Start();
    struct : Tracked {
        void Hear(int, double amount) { shown = amount; }
        double shown = 0;
    } popUp;
    Send::RegisterMsg<SendType::FloorEarn>(&popUp, &decltype(popUp)::Hear);

    BoostMgr::Instance().AddBoost(1, true, true);
    // The first product arrives after 7 s and the second would after 11, so 40 is one product of
    // 20 doubled. The message carries the amount before doubling.
    Run(7.5);
    EXPECT_EQ(Factory(1).Coin(), 40);
    EXPECT_EQ(popUp.shown, 20);

    BoostMgr::Instance().AddBoost(1, true, true);  // extends it
    // Two boosts last 1200 s. 7.5 + 1180 + 2 is 1189.5 s, still inside; 13 s more is past the end.
    MoveClock(1180);
    Run(2);
    EXPECT_EQ(BoostMgr::Instance().totalMul, 2);
    Run(13);
    EXPECT_EQ(BoostMgr::Instance().totalMul, 1);
}

TEST_F(Floors, TheSpeedBoostTriplesIncomeExactlyWhileItRuns) {
    SaveFloors(1, 1);
    LocalSave::SetInt("5_UpgradeLv", 1);  // two more minutes
    Start();
    std::vector<double> announced;
    Listener board(SendType::SpeedBoostOpen, [&] { announced.push_back(Factory(1).secondIncome); });
    Send::SendMsg<SendType::OpenBoost>();
    EXPECT_EQ(Factories().GetTime(FlyRewardType::Boost), 420);
    Run(420);
    // Exactly two messages, and the income has already changed when each is sent: 15 at the start,
    // 5 at the end.
    EXPECT_EQ(announced, (std::vector<double>{15, 5}));
}

TEST_F(Floors, AutoCollectEmptiesTheCurrentWorldForTenMinutes) {
    SaveInWorld(100);
    SaveFloors(1, 1);
    SaveFloors(21, 21);
    Start();
    Send::SendMsg<SendType::OpenAutoCollect>();
    Run(600);
    EXPECT_FALSE(Factories().autoCollect);
    // Products arrive at 7, 11 and so on up to 599 s, which makes 149.
    EXPECT_EQ(Wallet().Gold(), 149 * 20);
    EXPECT_GT(Factory(3).Coin(), 0);
}

TEST_F(Floors, TheSkinOfferCyclesAndRunsOut) {
    for (const char* key : {"1_key", "3_key", "5_key"}) LocalSave::SetBool(key, true);
    LocalSave::SetInt("CAN_UNLOCK_FACTORY_SKIN_ID", 4);
    Start();
    Floor(6).Upgrade(true);
    // With skins 1, 3 and 5 marked in the save, the offers are skin 2 and then skin 4.
    EXPECT_EQ(Factories().curSaveSkinID, 2);
    Run(100);
    EXPECT_EQ(Factories().GetSkinSaveTime(), 80);
    Run(80);
    EXPECT_EQ(Factories().GetSkinSaveTime(), 0);

    Floor(16).Upgrade(true);
    Factories().UnlockSkin(Factories().GetCurSkinInfo());
    EXPECT_EQ(Factory(1).ConveyorSkinID(), 4);
    EXPECT_EQ(Factories().curSaveSkinID, 0);
}

TEST_F(Offline, PaysATenthOfTheCappedTimeToOpenFactories) {
    SaveFloors(1, 1);
    Start();
    OfflineMgr& offline = OfflineMgr::Instance();
    // Floor 1 earns 5 a second and a tenth of it is paid: 200 s give 100. Ten hours are capped at
    // 300 s and give 150, and a clock set back gives nothing.
    for (const auto& [away, coins] : {std::pair{200.0, 100.0}, {36000, 150}, {-500, 0}}) {
        Factory(1).SetCoin(0);
        offline.OnPause(true);
        MoveClock(away);
        offline.OnPause(false);
        EXPECT_AMOUNT(Factory(1).Coin(), coins);
    }
    EXPECT_EQ(Factory(2).Coin(), 0);
}

TEST_F(Offline, CountsABoostOnceAndOnlyWhileItLasted) {
    SaveFloors(1, 1);
    LocalSave::SetInt("CEOLv_2", 1);  // raises the cap to an hour
    Start();
    BoostMgr::Instance().AddBoost(1, true, true);
    OfflineMgr::Instance().OnPause(true);
    // Leaving is noted twice, by the pause and by QuitGame, yet the boost may count once.
    BoostMgr::Instance().QuitGame();
    MoveClock(5000);
    OfflineMgr::Instance().OnPause(false);
    // Of the hour that is paid, the first 600 s are boosted and the other 3000 are not: 21000 in
    // full, 2100 paid.
    EXPECT_AMOUNT(Factory(1).Coin(), (2 * 5 * 600 + 5 * 3000) * 0.1);
}
