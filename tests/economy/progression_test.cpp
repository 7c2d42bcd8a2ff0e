/*
 * Checks how travel, factory steps, reborns, bonuses and restored saves change the prices and
 * gains of the economy model. A test that needs a past writes it to LocalSave and then calls
 * Start(), because the managers read their keys as they start. Keys written after that are picked
 * up through Init() or CloudRestore::ReloadModels(). The suites are aliases of one fixture, and
 * floor 1's plain gain of 20 is their yardstick: a bonus shows as a multiple of it.
 */
#include "economy/achievements/achievement_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/economy_fixture.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "framework/cloud/cloud_restore.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/data/ref_data_mgr.h"

namespace {

// front() needs a non-empty list, so the tables must hold at least one research line for the
// world.
UpgradeInfo& Research(int worldID) {
    return *UpgradeMgr::Instance().GetWorldList(worldID).front();
}

}  // namespace

using Travel = EconomyTest;
using Steps = EconomyTest;
using Reborn = EconomyTest;
using Bonuses = EconomyTest;
using Restore = EconomyTest;

TEST_F(Travel, AWorldIsBoughtForItsFirstFloorsPrice) {
    Start();
    WorldInfo& cows = *Worlds().GetInfo(101);
    EXPECT_AMOUNT(cows.GetCost(), 2e22 * 7);
    // This purchase is refused for lack of gold, and world 102 is not offered while 101 is closed.
    cows.Unlock();
    EXPECT_FALSE(cows.WorldUnlock());
    EXPECT_FALSE(Worlds().GetInfo(102)->IsPreWorldUnlock());

    // Exactly the price, 1.4e23, is enough and leaves 0. Buying opens the world but does not
    // travel there.
    Wallet().SetGold(cows.GetCost());
    cows.Unlock();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Worlds().CurWorldID(), 100);
    EXPECT_AMOUNT(cows.GetIncome(), 5.5e20);
}

TEST_F(Travel, ArrowsStayInTheWorldAndNeedAnOpenFactory) {
    SaveInWorld(102);
    SaveFloors(31, 33);
    Start();
    // World 102 spans factories 4 to 6, and 0 means that no arrow is shown. Below 4 lies another
    // world. Factory 5 has no open floor yet, so the way on to 6 is shut.
    EXPECT_EQ(Factories().GetNextID(4, false), 0);
    EXPECT_EQ(Factories().GetNextID(4, true), 5);
    EXPECT_EQ(Factories().GetNextID(5, true), 0);
    // Three of the world's thirty floors are open: 3 / 30 = 0.1.
    EXPECT_FLOAT_EQ(Worlds().GetInfo(102)->GetComplete(), 0.1f);
}

TEST_F(Travel, AFactoryOutsideTheWorldFallsBackToThatWorldsFirst) {
    SaveInWorld(102);
    LocalSave::SetInt("CurFactoryID", 2);
    Start();
    EXPECT_EQ(Factories().CurFactoryID(), 4);
}

TEST_F(Travel, AnUnknownWorldFallsBackToTheFirst) {
    SaveInWorld(7);
    Start();
    EXPECT_EQ(Worlds().CurWorldID(), 100);
}

TEST_F(Travel, LeavesCardsAndResearchBehind) {
    SaveInWorld(100);
    SaveFloors(1, 1);
    LocalSave::SetInt("1_UpgradeLv", 2);  // price x2 in world 100
    Start();
    ManagerCardMgr::Instance().GetCard(ManagerCardMgr::Instance().GetCardInfo(2), true);
    Floor(1).AssignMgrCard(2, true);
    // The plain 20 is doubled by research and doubled again by the card: 20 x 2 x 2 = 80.
    EXPECT_EQ(Floor(1).gain, 80);

    Worlds().NextWorld(102, false);
    EXPECT_EQ(Factories().CurFactoryID(), 6);
    EXPECT_EQ(Floor(1).gain, 20);
    Worlds().NextWorld(100, false);
    // Coming home restores the research factor, 20 x 2 = 40, but not the card, whose place was
    // given up on leaving.
    EXPECT_EQ(Floor(1).gain, 40);
}

TEST_F(Steps, AStepTakesNoGoldAndWipesTheWorldsResearch) {
    SaveFloors(1, 11);
    LocalSave::SetInt("1_UpgradeLv", 2);
    Start();
    EXPECT_AMOUNT(Factory(1).GetStepUpgradeCost(), 2e32 * 31);
    Wallet().SetGold(1e34);
    Factory(1).StepUpgrade();

    // The price is 6.2e33, so the untouched 1e34 shows that a step is not paid for.
    EXPECT_EQ(Wallet().Gold(), 1e34);
    EXPECT_FALSE(Factory(1).IsUnlock());
    EXPECT_EQ(Floor(1).unlockTime, 5);
    // This is floor 11's plain gain, which the saved research level would have doubled. The
    // research price still follows the step, from 186 to 186e30.
    EXPECT_AMOUNT(Floor(11).gain, 2e11);
    EXPECT_AMOUNT(Research(100).GetCost(), 186e30);
}

TEST_F(Steps, AGameClearStartsAgainAtTheFirstPrices) {
    SaveInWorld(102);
    SaveFloors(1, 59);
    // The last step is 7, so a saved 9 counts as 7, which the 270 further down confirms.
    for (int id = 1; id <= 6; ++id) LocalSave::SetInt(Format("Factory_{0}_Step", id), 9);
    Start();
    Wallet().SetGold(1e250);
    // Floor 60 is still locked, so this call must not count as a clear.
    Factories().CheckAllComplete();
    EXPECT_EQ(Factories().WorldLv(), 0);

    Floor(60).Upgrade(true);
    Factories().CheckAllComplete();
    // A world level is worth eight steps: 1 x 8 + 0 = 8. Prices leave that part out, which is why
    // research costs 186 again.
    EXPECT_EQ(Factory(1).GetTotalStep(), 8);
    EXPECT_EQ(Worlds().CurWorldID(), 100);
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Factories().curUnlockFloorCount, 0);
    EXPECT_AMOUNT(Research(100).GetCost(), 186.0);

    Floor(3).Upgrade(true);
    // Floors count on by 30 a step: 60 + 7 x 30 = 270 against 3 + 8 x 30 = 243. Factories count on
    // by 3, so factory 1 at step 8 has the key 1 + 8 x 3 = 25.
    EXPECT_EQ(LocalSave::GetString("ReachFloorAny"), "270");  // floor 60 at step 7 still beats floor 3 at step 8
    EXPECT_EQ(LocalSave::GetString("ReachFloor_25"), "3");
}

TEST_F(Steps, AnOldSaveBecomesSteps) {
    SaveFloors(71, 73, 7);  // old factory 8
    Start();
    // Old floor numbers ran on without steps: 73 = 2 x 30 + 13 becomes floor 13 at step 2. Factory
    // 3 is a step behind because old factory 9 was not reached, and old floor 70, below the saved
    // ones, counts as filled to level 25.
    EXPECT_EQ(Factory(1).FactoryStep(), 2);
    EXPECT_EQ(Factory(2).FactoryStep(), 2);
    EXPECT_EQ(Factory(3).FactoryStep(), 1);
    EXPECT_EQ(Floor(10).Lv(), 25);
    EXPECT_EQ(Floor(13).Lv(), 7);
    EXPECT_EQ(Floor(14).Lv(), 0);
    EXPECT_AMOUNT(Floor(13).gain, 1e72 * 52 * 2);
    EXPECT_AMOUNT(Research(100).GetCost(), 186e60);
    EXPECT_TRUE(LocalSave::GetBool("Version_1_4_8"));
}

TEST_F(Reborn, TradesEveryFloorForDiamondsAndProfit) {
    SaveInWorld(102);
    SaveFloors(31, 32);
    LocalSave::SetInt("1_UpgradeLv", 1);
    LocalSave::SetInt("5_UpgradeLv", 1);
    Start();
    RebornMgr& reborn = RebornMgr::Instance();
    EXPECT_AMOUNT(reborn.rebornCost, 2 * 2e34 * 7);
    EXPECT_AMOUNT(Floor(35).GetUnlockCost(), 2e36 * 7 * 4);
    // Without the 2.8e35 in the wallet nothing happens.
    reborn.Reborn(false);
    EXPECT_EQ(reborn.RebornCount(), 0);

    Wallet().SetGold(1e40);
    reborn.Reborn(false);
    // 1e40 is far more than the cost, so the empty wallet shows that a reborn takes the remaining
    // gold too.
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Wallet().Diamond(), 10);
    EXPECT_EQ(Floor(31).Lv(), 0);
    EXPECT_EQ(LocalSave::GetInt("1_UpgradeLv"), 0);
    EXPECT_EQ(LocalSave::GetInt("5_UpgradeLv"), 1);

    Floor(1).Upgrade();
    EXPECT_EQ(Floor(1).gain, 40);
    Worlds().NextWorld(101, false);
    // The doubled gain of 40 does not survive travel to another world.
    EXPECT_EQ(Floor(1).gain, 20);
}

TEST_F(Reborn, TheSavedCountIsClampedOnlyToATableWithRows) {
    LocalSave::SetInt("RebornCount", 7);
    // With the switch off the start leaves the reborn table empty. Clamping to a table without
    // rows would lose the saved count, so Init() has to keep the 7.
    Start([] { Switches().reborn_enable = false; });
    Switches().reborn_enable = true;
    RebornMgr::Instance().Init();
    EXPECT_EQ(LocalSave::GetInt("RebornCount"), 7);

    RefDataMgr::LoadOptional();
    RebornMgr::Instance().Init();
    EXPECT_EQ(LocalSave::GetInt("RebornCount"), 2);
    EXPECT_TRUE(RebornMgr::Instance().IsMax());
}

TEST_F(Bonuses, ResearchPricesAndTexts) {
    Start();
    const auto epic = UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic);
    EXPECT_AMOUNT(Research(101).GetCost(), 186e20);
    Wallet().SetGold(186);
    Research(100).Upgrade();
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_AMOUNT(Research(100).GetCost(), 1720.0);  // growth 1.72: one power of ten, and 72% on top

    epic[0]->Upgrade(true);
    EXPECT_EQ(epic[0]->GetCost(), 15);
    // One epic level takes a quarter off: 1720 x 0.75 = 1290. Two levels therefore read as -50%.
    EXPECT_AMOUNT(Research(100).GetCost(), 1290.0);
    EXPECT_EQ(Research(100).GetProfitStr(), "+50.0%");
    EXPECT_EQ(epic[0]->GetProfitStr(2), "-50.0%");
    EXPECT_EQ(epic[1]->GetProfitStr(1), "+2 min");
}

TEST_F(Bonuses, ExecutivesAreHiredAndLevelledForDiamonds) {
    SaveFloors(1, 1);
    Start();
    CEOMgr& ceos = CEOMgr::Instance();
    ceos.RandomHire();  // the first is free, and is the first of the table
    EXPECT_EQ(Floor(1).gain, 30);
    // There are no diamonds for a second hire, so the count stays at 1.
    ceos.RandomHire();
    EXPECT_EQ(ceos.HireCount(), 1);

    // Four level-ups at 10 to 16 and one hire at 40 come to 92, so a balance of 0 shows that each
    // was charged once.
    Wallet().SetDiamond(10 + 12 + 14 + 16 + 40);
    while (!ceos.GetInfo(1)->IsMax()) ceos.GetInfo(1)->Upgrade();
    ceos.HireCEO(ceos.GetInfo(3));
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(ceos.GetInfo(3)->GetCEOIcon(), "iconBuiliding03");
}

TEST_F(Bonuses, HiresMadeUpAtStartCountAtOnce) {
    // The saved count claims a hire, but no executive has a saved level, so Start() has to supply
    // one.
    LocalSave::SetInt("HireCEOCount", 1);
    Start();
    EXPECT_EQ(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits), 0.5f);
}

TEST_F(Bonuses, ClaimedAchievementsAddUpToTheWorldsFactor) {
    SaveFloors(1, 1);
    Start();
    Listener ready(SendType::AchievementCanComplete);
    const auto goals = AchievementMgr::Instance().GetDataList();
    ASSERT_EQ(goals.size(), 2u);
    Run(30);
    EXPECT_EQ(goals[0]->CurValue(), 3);
    EXPECT_EQ(goals[1]->CurValue(), 0);  // wants floor 2's product
    EXPECT_EQ(ready.count, 1);
    // The second goal is not met yet, and claiming it must change nothing: the 40 comes from the
    // first alone.
    for (AchievementData* goal : goals) goal->Complete();
    EXPECT_EQ(Floor(1).gain, 40);

    Floor(2).Upgrade(true);
    Run(5);
    goals[1]->Complete();
    // The second claim adds 30, one and a half times the plain 20, on top of the 40 and does not
    // multiply it.
    EXPECT_EQ(Floor(1).gain, 70);
}

TEST_F(Restore, EveryModelFollowsTheRewrittenStore) {
    LocalSave::SetBool("101_WorldUnlock", true);
    Start();
    // Makes the later check for 0 meaningful: this income has to disappear with the reload.
    ASSERT_GT(Factory(3).secondIncome, 0);

    SaveInWorld(102);
    LocalSave::SetBool("101_WorldUnlock", false);
    SaveFloors(1, 1, 3);
    SaveFloors(41, 41);  // would read as a save of the old format
    for (const char* key : {"WorldLv", "RebornCount", "Factory_1_Step", "2_MgrCardLv", "2_AssignFloorID", "CEOLv_1",
                            "2_MgrCardIsUnlock"}) {
        LocalSave::SetInt(key, 1);
    }
    LocalSave::SetInt("1_Floor_1_MgrCardID", 2);
    LocalSave::SetInt("CurFactoryID", 5);
    LocalSave::SetString("Gold", "77");
    CloudRestore::ReloadModels();

    EXPECT_EQ(Wallet().Gold(), 77);
    EXPECT_TRUE(Worlds().GetInfo(102)->WorldUnlock());
    EXPECT_EQ(Factory(3).secondIncome, 0);
    EXPECT_EQ(Factories().CurFactoryID(), 5);
    // Floors 1 and 41 are the open ones, although they lie in different worlds.
    EXPECT_EQ(Factories().curUnlockFloorCount, 2);
    EXPECT_EQ(Factory(1).GetTotalStep(), 9);
    EXPECT_EQ(Factory(2).FactoryStep(), 0);
    EXPECT_AMOUNT(Floor(1).gain, 1e30 * 24 * 2 * 1.5 * 2 * 2);  // executive, reborn, card
    // The price follows the factory's step of 1 and not its total of 9.
    EXPECT_AMOUNT(Research(100).GetCost(), 186e30);
}

TEST_F(Restore, TheBackupHoldsStepsAndTheProgressOfMissionsNotShownYet) {
    Start();
    Factory(1).StepUpgrade();
    Floor(11).Upgrade(true, true);
    const std::string backup = CloudSaveMgr::Instance().GetDataJson();
    // The keys are searched for as plain text, so this proves that they are in the backup but not
    // which values they have.
    for (const char* key : {"Factory_1_Step", "ReachFloor_2", "UnlockFactory"})
        EXPECT_NE(backup.find(key), backup.npos) << key;
}
