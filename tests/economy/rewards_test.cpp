/*
 * Checks what the player is given besides gold: manager cards, floor cards, eggs, wheel prizes,
 * missions, shop goods and gifts, and the reminders that call them back. Saved keys and switches
 * are set before or during Start(), then Run() lets game time pass and MoveClock() shifts the
 * calendar. Listeners count the messages sent in between. Where chance decides, a test repeats the
 * draw or checks something that holds for every outcome.
 */
#include <map>

#include "economy/boosts/boost_mgr.h"
#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/economy_fixture.h"
#include "economy/missions/mission_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/spin/spin_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "platform/local/local_platform.h"

namespace {

ManagerCardMgr& Cards() {
    return ManagerCardMgr::Instance();
}
RandomEggMgr& Eggs() {
    return RandomEggMgr::Instance();
}
// The first win unlocks the card, and a further win of the same card adds a piece towards its next
// level.
void WinCard(int index) {
    Cards().GetCard(Cards().GetCardInfo(index), true);
}

// CheckCanUseCardID() has to run first, because it prepares the list read here. The order of the
// result matters, as the tests compare it position by position.
std::vector<int> DealPick(int floorID) {
    FloorCardInfo& card = *FloorCardMgr::Instance().GetInfo(floorID);
    card.CheckCanUseCardID();
    std::vector<int> ids;
    for (const FloorCardData& option : card.cardList) ids.push_back(option.cardID);
    return ids;
}

}  // namespace

using ManagerCards = EconomyTest;
using FloorCards = EconomyTest;
using RandomEggs = EconomyTest;
using Rewards = EconomyTest;

TEST_F(ManagerCards, FloorsAwardFixedCardsFirstAndThenWhatTheyPreviewed) {
    Start();
    Listener guide(SendType::ShowMgrCardGuide);
    // Floor 16 awards no card. For floor 31 the fixed cards come in turn: card 20, and card 3 once
    // 20 is owned.
    EXPECT_EQ(Cards().GetCountCard(16), nullptr);
    EXPECT_EQ(Cards().GetCountCard(31), Cards().GetCardInfo(20));
    Floor(21).Upgrade(true);  // the card comes when the building starts
    EXPECT_TRUE(Cards().GetCardInfo(1)->IsUnlock());
    WinCard(20);
    EXPECT_EQ(Cards().GetCountCard(31), Cards().GetCardInfo(3));
    WinCard(3);
    // Three cards have been won by now, but the guide is shown for the first alone.
    EXPECT_EQ(guide.count, 1);

    ManagerCardInfo* preview = Cards().GetCountCard(31);  // of the fixed card's rarity, and not from the wheel
    EXPECT_EQ(preview, Cards().GetCardInfo(3));
    // The preview is drawn once and saved, so that the floor later awards the very card it
    // promised. Card 3 is owned already, so the award arrives as a piece.
    EXPECT_EQ(LocalSave::GetInt("31_RandomMgrCardID"), 3);
    Floor(31).Upgrade(true);
    EXPECT_EQ(preview->Piece(), 1);
}

TEST_F(ManagerCards, ReachTheirNeighboursAndMoveUpWithEachUnlock) {
    SaveFloors(1, 3);
    Start();
    WinCard(1);
    Floor(2).AssignMgrCard(1, true);
    // The card doubles its own floor, 200 to 400, and gives each neighbour half as much on top: 20
    // to 30 and 2000 to 3000.
    EXPECT_EQ(Floor(1).gain, 30);
    EXPECT_EQ(Floor(2).gain, 400);
    EXPECT_EQ(Floor(3).gain, 3000);

    Floor(4).Upgrade(true);
    // Opening floor 4 moves the card from 2 to 3, which puts floor 1 out of its reach.
    EXPECT_EQ(Cards().GetCardInfo(1)->AssignFloorID(), 3);
    EXPECT_EQ(Floor(1).gain, 20);
    Floor(10).AssignMgrCard(2, true);
    Factories().ReassignAll();
    EXPECT_EQ(Floor(3).gain, 2000);
}

TEST_F(ManagerCards, LevellingAPlacedCardReachesEveryWorldAtOnce) {
    SaveInWorld(100);
    SaveFloors(21, 21);
    Start();
    // One copy unlocks the card and the other two are the pieces that the level-up below needs.
    for (int copy = 0; copy < 3; ++copy) WinCard(3);
    Floor(1).AssignMgrCard(3, true);
    // The card sits on floor 1 in world 100, yet floor 21 of world 101 gains from it as well, and
    // follows the new level without being placed again.
    EXPECT_AMOUNT(Floor(21).gain, 2e21 * 2);
    Cards().GetCardInfo(3)->Upgrade();
    EXPECT_AMOUNT(Floor(21).gain, 2e21 * 3);

    // At its top level it is no longer drawn.
    ManagerCardInfo* best = nullptr;
    const auto draw = Cards().GetRewardList(ManagerCardRewardType::Spin, best);
    // Whether best is filled is left open here, so both sizes are accepted. With card 3 out of the
    // draw, card 4 has to lead in either case.
    EXPECT_EQ(draw.size(), best ? 2u : 1u);
    EXPECT_EQ(draw.front(), Cards().GetCardInfo(4));
}

TEST_F(FloorCards, APickOffersNeighbouringBreedsOnceEach) {
    LocalSave::SetInt("Factory_2_Step", 2);
    LocalSave::SetInt("8_FloorCardID", 19);
    LocalSave::SetInt("1_FloorCardID", 33);
    Start();
    // The saved breed 33 does not exist, so floor 1 falls back to its own breed.
    EXPECT_EQ(Floor(1).GetProductID(), 1);
    // The pattern is the own breed, the next one, and the same two from the neighbouring factory.
    EXPECT_EQ(DealPick(7), (std::vector{7, 8, 17, 18}));
    // After the tenth breed a factory starts again at its first, so 10 is followed by 1 and 20 by
    // 11.
    EXPECT_EQ(DealPick(10), (std::vector{10, 1, 20, 11}));
    // At step 2 this floor deals from 27 on. Its neighbours would be 37 and 38, which wrap round
    // after 30 to 7 and 8.
    EXPECT_EQ(DealPick(17), (std::vector{27, 28, 7, 8}));
    EXPECT_EQ(DealPick(9), (std::vector{9, 10, 8, 20}));  // floor 8 has taken breed 19

    // The order of the picks is random but their total is not, so the sum is checked after the
    // last one.
    float bonuses = 0;
    while (Floor(9).cardInfo->CanPickAgain()) bonuses += Floor(9).cardInfo->RandomCard()->profit;
    EXPECT_FLOAT_EQ(bonuses, 1.2f);
}

TEST_F(FloorCards, TheOldMapOffersTheNeighbouringFactorysBreeds) {
    Start([] { Switches().new_map_enable = false; });
    EXPECT_EQ(Floor(10).cardInfo->nextFactoryNextFloorID, 11);
    EXPECT_EQ(Floor(17).cardInfo->nextFactoryCurFloorID, 7);  // the last factory of its world looks back
}

TEST_F(RandomEggs, ComeFromThreeFloorsOnAndTheFirstIsEpic) {
    SaveFloors(1, 2);
    Start();
    Listener spawned(SendType::SpawnRandomEgg);
    // Time with two floors does not count towards the wait: after these 130 seconds and another
    // 119 with enough floors there is still no egg.
    Run(130);
    Floor(3).Upgrade(true);
    Floor(4).Upgrade(true);
    Run(119);
    EXPECT_EQ(spawned.count, 0);
    // Just one egg in 300 seconds, because the next one waits until the one on show is gone.
    Run(300);
    EXPECT_EQ(spawned.count, 1);

    const RandomEggOffer offer = Eggs().ClearRandomEgg();
    EXPECT_TRUE(offer.isGuide && offer.isFree);
    EXPECT_EQ(offer.floorID, 1);
    EXPECT_EQ(Eggs().GetRareWithID(AnimalType::Chicken, offer.cardID), RandomEggRare::Epic);
    Floor(1).cardInfo->SetExtraProfit(offer.cardID, offer.profit);
    // The epic egg is worth a quarter more: 20 x 1.25 = 25.
    EXPECT_EQ(Floor(1).gain, 25);

    Run(100);
    EXPECT_EQ(spawned.count, 2);
    Factories().SetCurFactoryID(1);  // drops the egg
    Run(20);
    EXPECT_EQ(spawned.count, 3);
}

TEST_F(RandomEggs, NeverComeWithoutFloorCards) {
    SaveFloors(1, 5);
    Start([] { Switches().floor_card_enable = false; });
    Run(200);
    EXPECT_FALSE(Eggs().inShowRandomEgg);
}

TEST_F(RandomEggs, AvoidThePresentBreedAndTireOfAcceptedOnes) {
    Start();
    // Draws are random, so the exclusion of breed 24 is tried fifty times.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_NE(Eggs().GetProductID(AnimalType::Cow, RandomEggRare::Legendary, 24), 24);
    for (int accepted = 0; accepted < 6; ++accepted)
        Eggs().SetProductProb(AnimalType::Chicken, RandomEggRare::Common, 12);
    // The value is a sixteenth, which a float holds exactly, so plain equality works.
    EXPECT_EQ(LocalSave::GetFloat("Chicken_12_CardProb"), 0.0625f);
}

TEST_F(RandomEggs, FreeAcceptancesReturnEachDayAndAfterADamagedDate) {
    Clock::SetNow(static_cast<double>(DateTime{2024, 3, 9, 23}.ToUnix()));
    LocalSave::SetString("LastGameTime", "some day");
    LocalSave::SetInt("RandomEggFreeCount", 0);
    Start();
    // A date that cannot be read counts as an earlier day, so the free eggs are refilled. The date
    // is then saved afresh as midnight of the current day.
    EXPECT_EQ(Eggs().FreeCount(), 2);
    EXPECT_EQ(LocalSave::GetString("LastGameTime"), "3/9/2024 12:00:00 AM");

    Eggs().SetFreeCount(0);
    // The shifts add up: 7 March, back to 9 March at 23:00, then 10 March at 01:00. Turning the
    // clock back must neither refill the count nor move the saved date, or the return to 9 March
    // would pass for a new day.
    for (const auto& [hours, free] : {std::pair{-48, 0}, {48, 0}, {2, 2}}) {
        MoveClock(hours * 3600);
        Eggs().CheckOfflineTime();
        EXPECT_EQ(Eggs().FreeCount(), free);
    }
}

TEST_F(Rewards, TheWheelsFollowTheirWeights) {
    Start();
    SpinMgr& spin = SpinMgr::Instance();
    EXPECT_AMOUNT(spin.GetSpinInfo(1)->GetRewardValue(), Factories().secondIncome * 60 * 0.666);
    constexpr int draws = 18500;
    std::map<float, int> surges;
    int coins = 0;
    for (int draw = 0; draw < draws; ++draw) {
        // The comparison adds 1 for each draw that lands on segment 1.
        coins += spin.GetSpinIndex() == 1;
        ++surges[spin.GetSurgeSpinMul()];
    }
    // The margins are more than three standard deviations wide. For a quarter of 18500 draws one
    // deviation is about 59, so 200 leaves room for chance but not for a wrong weight.
    EXPECT_NEAR(coins, draws / 4.0, 200);
    EXPECT_NEAR(surges[4], 1000, 120);
    EXPECT_NEAR(surges[1], 5000, 220);

    WinCard(1);  // spins count from the first card on
    // The 18500 spins above were made without a card and do not count, so the fifth spin from here
    // is the one that reports true.
    for (int turn = 1; turn <= 6; ++turn) {
        spin.GetSpinIndex();
        EXPECT_EQ(spin.CheckSpinCount(), turn == 5);
    }
}

TEST_F(Rewards, ScriptedMissionsComeInOrderAndOneOfAKind) {
    SaveFloors(1, 1);
    Start();
    MissionMgr& missions = MissionMgr::Instance();
    MissionInfo& slot = *missions.GetMissionInfo(0);
    EXPECT_EQ(slot.DataID(), 1);
    // The other two slots hold random missions, which have no row in the table and so show 0.
    EXPECT_EQ(missions.GetMissionInfo(1)->DataID(), 0);
    EXPECT_NE(missions.GetMissionInfo(1)->Type(), missions.GetMissionInfo(2)->Type());

    // Progress is kept for missions that are not shown yet, but the mission in the slot is not met
    // by this, so the claim after it does nothing.
    Floor(11).Upgrade(true, true);
    slot.CompleteMission();
    EXPECT_EQ(missions.completeCount, 0);
    Floor(2).Upgrade(true);
    EXPECT_EQ(missions.completeCount, 1);
    for (int claim = 0; claim < 3; ++claim) slot.CompleteMission();  // the next two are met already
    EXPECT_EQ(Wallet().Diamond(), 4 + 6 + 8);
    // With the three scripted missions claimed, the slot goes over to random ones.
    EXPECT_EQ(slot.DataID(), 0);
}

TEST_F(Rewards, AClaimedMissionThatNothingReplacesStaysGoneAfterAReload) {
    // Slot 0 came back from the save with the last scripted mission, over the keys of an earlier random one.
    LocalSave::SetInt("MissionDataID_0", 3);
    for (const auto& [id, state] : {std::pair{1, 2}, {2, 2}, {3, 1}})
        LocalSave::SetInt(Format("MissionState_{0}", id), state);
    LocalSave::SetString("UnlockFactory", "2");
    LocalSave::SetInt("MissionType_0", static_cast<int>(MissionType::Earn));
    LocalSave::SetString("MissionTarget_0", "5");
    LocalSave::SetInt("MissionReward_0", 5);
    Start();
    MissionMgr& missions = MissionMgr::Instance();
    missions.GetMissionInfo(1)->SetData(MissionType::PlayTime, 5, 5);
    Factories().secondIncome = 0;  // and with a play-time mission shown, no random one can follow

    missions.GetMissionInfo(0)->CompleteMission();
    // The 8 is the scripted mission's reward. The leftover random keys would have paid 5.
    EXPECT_EQ(Wallet().Diamond(), 8);
    EXPECT_EQ(missions.GetMissionInfo(0)->Type(), MissionType::Null);
    missions.ResetAll();
    // Had the claim left the old keys in place, the reload would bring back the Earn mission with
    // its target of 5.
    EXPECT_EQ(missions.GetMissionInfo(0)->Type(), MissionType::Null);
    EXPECT_EQ(missions.GetMissionInfo(0)->TargetValue(), 0);
}

TEST_F(Rewards, RandomMissionsCountTheirOwnKindAndSurviveAReload) {
    Start();
    MissionMgr& missions = MissionMgr::Instance();
    missions.GetMissionInfo(1)->SetData(MissionType::Earn, 1000, 5);
    missions.GetMissionInfo(2)->SetData(MissionType::Spend, 1000, 5);
    Wallet().AddCoin(1500);
    Wallet().AddCoin(-300);
    // The reload reads the progress from the save. Earnings and spending stay apart: 1500 and 300,
    // not a net 1200.
    missions.ResetAll();
    EXPECT_EQ(missions.GetMissionInfo(1)->CurValue(), 1500);
    EXPECT_EQ(missions.GetMissionInfo(2)->CurValue(), 300);

    WinCard(1);
    missions.GetMissionInfo(1)->CompleteMission();
    // Once a card is owned, the mission that follows in the slot can pay in manager cards.
    EXPECT_TRUE(missions.GetMissionInfo(1)->IsRewardMgrCard());
}

TEST_F(Rewards, TheShopSellsForDiamondsAndGivesEveryTenMinutes) {
    Start();
    ShopMgr& shop = ShopMgr::Instance();
    Wallet().SetDiamond(25);
    shop.GetTypeList(ItemType::TimeWarp)[0]->TryUnLockItem();
    shop.GetTypeList(ItemType::TimeWarp)[0]->TryUnLockItem();
    shop.GetTypeList(ItemType::Boost)[0]->TryUnLockItem();
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_AMOUNT(Wallet().Gold(), Factories().secondIncome * 3600);
    EXPECT_EQ(BoostMgr::Instance().totalMul, 2);

    shop.GetFreeGift();
    // Of the 600 seconds 570 have passed, which leaves 00:30. The 31 after that take it just over
    // the limit.
    Run(570);
    EXPECT_EQ(shop.GetFreeGiftTimeStr(), "00:30");
    EXPECT_FALSE(shop.CanFreeGift());
    Run(31);
    EXPECT_TRUE(shop.CanFreeGift());
}

TEST_F(Rewards, GiftsWaitForTheThirdFloorAndStopAtTwo) {
    SaveFloors(1, 2);
    LocalSave::SetInt("6_UpgradeLv", 1);
    Start();
    TipGift& gifts = TipMgr::Instance().tipGift;
    Run(200);
    Floor(3).Upgrade(true);
    // The wait starts with the third floor, so the 200 seconds before it do not shorten it:
    // nothing comes after 129, and the first gift after 130.
    Run(129);
    EXPECT_EQ(gifts.curShowCount, 0);
    Run(1);
    EXPECT_EQ(gifts.curShowCount, 1);
    // Time enough for several more gifts, but the count stops at two.
    Run(1000);
    EXPECT_EQ(gifts.curShowCount, 2);
    EXPECT_FLOAT_EQ(gifts.goldTime, 155);
    EXPECT_EQ(TipMgr::Instance().tipNews.curShowCount, 0);

    Send::SendMsg<SendType::RebornMsg>();
    EXPECT_TRUE(TipMgr::Instance().CanShowNews());
}

TEST_F(GameTest, RemindersAreScheduledForTheNextFiveDays) {
    Play("start\nwait 3");
    const auto& scheduled = platform::Local().notifications.Scheduled();
    ASSERT_EQ(scheduled.size(), 5u);
    for (int day = 1; day <= 5; ++day) {
        // The tolerance covers the three seconds that the script lets pass after the start.
        EXPECT_NEAR(static_cast<double>(scheduled.at(130001 + day).deliveryTime), Clock::Now() + day * 86400, 5);
    }
}
