/*
 * Plays the economy by itself in turns of three simulated seconds: it gathers what is due, takes
 * free things, spends, notes the figures and lets the model run on. Purchases are ranked by how
 * soon they pay back, from a list made anew for each choice, because buying and travelling change
 * the figures. The steps work on the game's shared managers, so the current world matters: a step
 * that travels decides where the following ones act. Milestones are printed as rows of a table,
 * and floor times and balances stay in maps for the caller.
 */
#include "balance_bot/bot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "balance_bot/model_game.h"
#include "balance_bot/purchase.h"
#include "economy/achievements/achievement_mgr.h"
#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/features_limit_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/tips/tip_gift_info.h"
#include "economy/worlds/world_mgr.h"
#include "farm/model/farm_mgr.h"
#include "framework/core/send.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"

namespace {

constexpr double turnSeconds = 3;         // between two looks at the game
constexpr int purchasesPerTurn = 6;       // a finger is only so fast
constexpr double strandedHours = 4;       // without a floor opening
constexpr double worthCollecting = 30;    // seconds of income that justify a trip to another world
constexpr double worthTravelling = 0.02;  // the share of income that a purchase in another world must add
constexpr double giftShare = 0.3;         // of the nominal income, roughly what gifts alone bring in
constexpr int floorsBeforeReborn = 4;
constexpr int balanceMinutes = 70;    // how long the coins in hand are followed, minute by minute
constexpr int balanceEvery = 10;      // minutes between two of those lines in the table
constexpr double firstHour = 3600;    // over which the longest wait for a purchase is kept
constexpr double repegSeconds = 60;   // a pen whose cycle pays less income than this is raised again
constexpr double goldEggVisit = 600;  // seconds between two visits to the gold-egg factory

// What the shop's free gift pays.
constexpr double freeGiftSeconds = 60;
constexpr double freeGiftDiamonds = 1;

CurrencyMgr& Wallet() {
    return CurrencyMgr::Instance();
}
FactoryMgr& Factories() {
    return FactoryMgr::Instance();
}

// Staying put must not count as a journey, so NextWorld is called only for a different world.
void TravelTo(int worldID) {
    if (worldID != WorldMgr::Instance().CurWorldID()) WorldMgr::Instance().NextWorld(worldID, false);
}

int WorldOf(const FactoryInfo& factory) {
    return WorldMgr::Instance().GetFactoryWorld(factory.factoryID);
}

/// What pays back soonest, counting the wait for the money; nothing while that is not affordable yet.
std::optional<Purchase> ChoosePurchase(bool mayTravel) {
    const double working = WorkingIncome();
    // Serves as the divisor for the waiting time. WorkingIncome can be zero, and the share of the
    // nominal income then keeps the wait finite as long as the factories have one.
    const double income = std::max(working, Factories().secondIncome * giftShare);
    std::vector<Purchase> purchases = ListPurchases();
    // Also keeps zero gains away from the division below. With a working income of 1000, a
    // purchase in another world has to add more than 20, while in the current world anything above
    // zero will do.
    std::erase_if(purchases, [&](const Purchase& purchase) {
        if (purchase.worldID == WorldMgr::Instance().CurWorldID()) return purchase.gain <= 0;
        return !mayTravel || purchase.gain <= working * worthTravelling;
    });

    // The score is seconds of waiting plus seconds to earn the outlay back. With 100 coins and an
    // income of 10, an outlay of 80 for a gain of 4 scores 0 + 20, and one of 200 for a gain of 40
    // scores 10 + 5 and wins.
    const auto best = std::ranges::min_element(purchases, {}, [&](const Purchase& purchase) {
        return std::max(purchase.outlay - Wallet().Gold(), 0.0) / income + purchase.outlay / purchase.gain;
    });
    // When the best is too dear, nothing is returned rather than the next best, so the bot saves
    // up for it. The ranking uses the outlay, this test the price.
    if (best == purchases.end() || best->price > Wallet().Gold()) return std::nullopt;
    return *best;
}

bool IsMilestone(int floor) {
    return floor <= FactoryMgr::stepMul || floor % FactoryMgr::stepMul == 0;
}

}  // namespace

Bot::Bot(Options chosen, std::ostream& output) : options(std::move(chosen)), out(output) {
    // Tips arrive as messages while the game runs and wait in a list until TakeGifts. The
    // registration holds this object's address, so the bot has to stay where it was built.
    Send::RegisterMsg<SendType::ShowTip>(this, &Bot::OnTip);
}

void Bot::Play() {
    out << fmt::format("{:<20}{:>10}{:>12}{:>14}{:>10}{:>12}{:>14}\n", "milestone", "time", "income/s", "in hand (s)",
                       "diamonds", "cart (s)", "gold egg (s)");
    while (!IsDone()) {
        Collect();
        TakeGifts();
        TakeEgg();
        ClaimRewards();
        SpendOnFarm();
        SpendDiamonds();
        TryReborn();
        SpendCoins();
        PlaceCards();
        // Noted after the spending, so a floor bought in this turn is stamped with this turn's
        // time.
        NoteProgress();
        NoteBalance();
        NoteIncome();
        CheckHealth();

        // The model and the bot's own clock must advance by the same amount, or the reported times
        // would drift from the game's.
        ModelGame::Run(turnSeconds);
        time += turnSeconds;
        CountPlayTime();
    }
    const auto end = static_cast<int>(longestWaitEnd);
    out << fmt::format("longest wait for a purchase in the first hour: {:.0f} s, over at {}:{:02}\n", longestWait,
                       end / 60, end % 60);
}

bool Bot::IsDone() const {
    // Floors count from 1, so the default of 0 matches no entry and the run goes on to the game
    // clear.
    return Factories().WorldLv() > 0 || floorTimes.contains(options.untilFloor);
}

void Bot::CountPlayTime() {
    // Counts at most one minute a call, which suffices because a turn is far shorter than a
    // minute. The first is counted once the time reaches 60.
    if (time < (minutesCounted + 1) * 60) return;
    ++minutesCounted;
    Send::SendMsg<SendType::MissionValueAdd>(MissionType::PlayTime, 1.0, 0);
    Send::SendMsg<SendType::MissionValueAdd>(MissionType::PlayTimeMgrCard, 1.0, 0);
}

void Bot::Collect() {
    Factories().TotalCollect();
    const int home = WorldMgr::Instance().CurWorldID();
    for (const auto& [id, factory] : Factories().factoryDic) {
        // At an income of 50 a second, a factory is visited once it holds more than 1500 coins.
        if (factory->Coin() <= WorkingIncome() * worthCollecting) continue;
        TravelTo(WorldOf(*factory));
        factory->CollectCoin();
    }
    // The later steps act on the current world, so the round trip has to end where it began.
    TravelTo(home);
}

void Bot::TakeGifts() {
    // The list is emptied before the loop, so a tip arriving meanwhile waits for the next turn
    // instead of changing the vector being walked. The reward is read before Recycle; tips of
    // other kinds are only recycled.
    for (TipInfo* tip : std::exchange(tips, {})) {
        if (const auto* gift = dynamic_cast<TipGiftInfo*>(tip)) Wallet().AddCoin(gift->GetRewardCount());
        tip->Recycle();
    }
    if (FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::Shop) && ShopMgr::Instance().CanFreeGift()) {
        ShopMgr::Instance().GetFreeGift();
        Wallet().AddDiamond(freeGiftDiamonds);
        Wallet().AddCoin(Factories().secondIncome * freeGiftSeconds);
    }
}

void Bot::TakeEgg() {
    RandomEggMgr& eggs = RandomEggMgr::Instance();
    eggs.CheckOfflineTime();
    if (!eggs.inShowRandomEgg) return;
    // With no free opening left, or no floor open in the egg's factory, the egg is passed over by
    // starting its timer again.
    if (eggs.FreeCount() <= 0 || eggs.curFactory->unlockCount == 0) {
        eggs.ResetRandomEggTime();
        return;
    }
    // The offer is held by value, so its floor, card and profit outlast the cleared egg. The free
    // opening is then counted off here by hand.
    const RandomEggOffer offer = eggs.ClearRandomEgg();
    eggs.SetFreeCount(eggs.FreeCount() - 1);
    FloorCardMgr::Instance().GetInfo(offer.floorID)->SetExtraProfit(offer.cardID, offer.profit);
}

void Bot::ClaimRewards() {
    for (AchievementData* goal : AchievementMgr::Instance().GetDataList()) goal->Complete();

    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    for (const auto& mission : MissionMgr::Instance().curMissionList) {
        if (!mission->CanComplete()) continue;
        if (mission->IsRewardMgrCard()) {
            ManagerCardInfo* best = nullptr;
            const auto draw = cards.GetRewardList(ManagerCardRewardType::Mission, best);
            // An empty draw gives no card, but the mission is completed all the same.
            if (!draw.empty()) cards.GetCard(draw.front(), true);
        }
        mission->CompleteMission();
    }
    // Upgrades come last so that cards won just above count towards them.
    for (const auto& [index, card] : cards.cardDic) card->Upgrade();
}

void Bot::SpendDiamonds() {
    // Of the epic lines only these two kinds of profit are bought, one level a line each turn.
    // When diamonds are short, the order of the list decides which line gets them.
    for (UpgradeInfo* line : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)) {
        const ProfitType type = line->refUpgrade->ProfitType;
        if ((type == ProfitType::ProductPrice || type == ProfitType::GoldProduct) && line->CanUpgrade())
            line->Upgrade();
    }
}

/// The road as far as the next pen needs, each pen when it opens, and the first farmer; afterwards the cheapest track
/// of a pen is raised whenever a cycle of the pens has fallen below a minute of the factories' income, which pegs them
/// to that income again.
void Bot::SpendOnFarm() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo();
    FarmDecorationInfo* road = farm->GetDecorationInfo(FarmDecorationType::Road);
    FarmAIInfo* farmer = farm->GetAIInfo(0);
    if (!farmer->IsHired() && farmer->CanUpgrade()) farmer->Upgrade();

    FarmAnimalUpgradeInfo* cheapest = nullptr;
    for (const AnimalType kind : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep}) {
        FarmAnimalInfo* pen = farm->GetAnimalInfo(kind);
        if (pen->IsBuilt()) {
            for (auto& [type, track] : pen->upgradeDic) {
                if (!track.IsMax() && (!cheapest || track.GetCost() < cheapest->GetCost())) cheapest = &track;
            }
            continue;
        }
        // Pens are opened in the order of the list: one that cannot be unlocked yet ends the
        // search, and later kinds are not looked at.
        if (!pen->CanUnlock()) break;
        if (pen->IsLock()) {
            if (road->CanUpgrade() && !road->IsMax()) road->LvUp(false);
            break;
        }
        if (pen->CanUpgrade()) pen->Upgrade(false);
        // Leaves before the track upgrade below, even if the pen could not be built this turn, so
        // a waiting pen takes precedence over raising the others.
        return;
    }
    // At a working income of 200 a second, a track is raised only while a cycle of the farm brings
    // less than 12000.
    if (cheapest && cheapest->CanUpgrade() && farm->GetTotalIncome() < WorkingIncome() * repegSeconds)
        cheapest->Upgrade(false);
}

void Bot::SpendCoins() {
    for (int bought = 0; bought < purchasesPerTurn; ++bought) {
        std::optional<Purchase> best = ChoosePurchase(true);
        if (best && best->worldID != WorldMgr::Instance().CurWorldID()) {
            TravelTo(best->worldID);
            // If nothing is worth buying after the journey, the loop ends; the last line of the
            // method then picks the world to stay in.
            best = ChoosePurchase(false);  // research and reborn make things look different there
        }
        if (!best) break;
        best->buy();
        NotePurchase();
    }
    // The research that counts is that of the world it stands in.
    const auto income = [](const auto& entry) { return entry.second->IsUnlock() ? entry.second->secondIncome : 0; };
    // Ends in the world of the open factory with the highest income; closed ones count as 0. The
    // dictionary must not be empty, since the result is dereferenced at once.
    TravelTo(WorldOf(*std::ranges::max_element(Factories().factoryDic, {}, income)->second));
}

void Bot::PlaceCards() {
    const FloorInfo* top = Factories().GetCurInfo()->GetLastFloor(true);
    if (!top) return;
    // Walks down through the open floors of the current factory: a top floor with ID 8 at position
    // 3 gives 8, 7 and 6. The highest floors are served first if cards run short.
    for (int floorID = top->FloorID(); floorID > top->FloorID() - top->Position(); --floorID) {
        FloorInfo* floor = Factories().GetFloorInfo(floorID);
        if (floor->MgrCardID() != 0) continue;
        // Asked again for each floor, because the card just assigned is no longer free.
        const auto free = ManagerCardMgr::Instance().CanUseCardList();
        if (free.empty()) return;
        floor->AssignMgrCard(free.front()->refCard->Index, true);
    }
}

void Bot::TryReborn() {
    const FactoryInfo& last = *Factories().factoryDic.back().second;
    const auto due = std::ranges::find(options.rebornSteps, last.FactoryStep());
    if (due == options.rebornSteps.end() || last.CountOpenFloors() < floorsBeforeReborn) return;
    if (!RebornMgr::IsEnable() || !RebornMgr::Instance().CanReborn()) return;
    Report(fmt::format("reborn at step {}", *due));
    // Each requested step is used up by one reborn. The report comes first because it reads
    // through the iterator that the erase invalidates, and because its row should show the income
    // before the reborn.
    options.rebornSteps.erase(due);
    RebornMgr::Instance().Reborn(false);
}

void Bot::NoteProgress() {
    if (std::exchange(openFloors, Factories().curUnlockFloorCount) == openFloors) return;
    lastProgressTime = time;
    for (const auto& [factoryID, factory] : Factories().factoryDic) {
        for (const auto& [floorID, floor] : factory->floorDic) {
            // Floors are numbered on through the steps: floor 3 at step 2 is 3 + 2 * stepMul.
            const int number = floorID + factory->FactoryStep() * FactoryMgr::stepMul;
            // emplace refuses a number already present, so a floor opened again after a reborn
            // keeps its first time and prints no second row.
            if (floor->Lv() <= 0 || !floorTimes.emplace(number, time).second) continue;
            if (IsMilestone(number)) Report(fmt::format("floor {}", number));
        }
    }
    Factories().CheckAllComplete();
    if (Factories().WorldLv() > 0) Report("game clear");
}

void Bot::NoteBalance() {
    const int minute = static_cast<int>(time / 60);
    // Twenty turns fall in a minute; the first one stores the balance and the others find the
    // entry taken. Minute 0 is reported as well.
    if (minute > balanceMinutes || !balances.emplace(minute, Wallet().Gold()).second) return;
    if (minute % balanceEvery == 0) Report(fmt::format("minute {}", minute));
}

void Bot::NotePurchase() {
    // A wait is measured when a purchase ends it. Several purchases in one turn share the same
    // time, so between them it is zero.
    if (time <= firstHour && time - lastPurchaseTime > longestWait) {
        longestWait = time - lastPurchaseTime;
        longestWaitEnd = time;
    }
    lastPurchaseTime = time;
}

void Bot::NoteIncome() {
    recentIncome.push_back(WorkingIncome());
    // 600 seconds in turns of 3 make 200 entries; the 201st pushes out the oldest.
    if (static_cast<double>(recentIncome.size()) * turnSeconds > goldEggVisit) recentIncome.pop_front();
}

void Bot::CheckHealth() const {
    if (time - lastProgressTime > strandedHours * 3600)
        throw std::runtime_error("stranded: no floor has opened for hours");
    // Infinity and NaN both survive addition, so one test of the sum covers the wallet, the
    // factories and the listed purchases.
    double sum = Wallet().Gold() + Wallet().Diamond() + Factories().secondIncome;
    for (const auto& [id, factory] : Factories().factoryDic) sum += factory->Coin();
    for (const Purchase& purchase : ListPurchases()) sum += purchase.outlay + purchase.gain;
    if (!std::isfinite(sum)) throw std::runtime_error("an amount is infinite or not a number");
    if (Wallet().Gold() < 0 || Wallet().Diamond() < 0) throw std::runtime_error("the wallet is overdrawn");
}

void Bot::Report(const std::string& milestone) const {
    const auto seconds = static_cast<int>(time);
    const double income = WorkingIncome();
    // In seconds of the present income: what a farm cycle brings, and what one floor of the gold-egg factory has laid
    // since the last visit.
    const auto seconds_of = [income](double coins) { return income > 0 ? coins / income : 0.0; };
    double gold = 0;
    // Each entry stands for one turn, so its income is multiplied by the turn's seconds before it
    // is added.
    for (const double then : recentIncome) gold += then * GoldEggFactory::GoldEggFactoryMgr::gainMul * turnSeconds;
    out << fmt::format("{:<20}{:>4}:{:02}:{:02}{:>12.2e}{:>14.3g}{:>10}{:>12.3g}{:>14.3g}\n", milestone, seconds / 3600,
                       seconds / 60 % 60, seconds % 60, income, seconds_of(Wallet().Gold()), Wallet().Diamond(),
                       seconds_of(FarmMgr::Instance().GetFramInfo()->GetTotalIncome()), seconds_of(gold));
}
