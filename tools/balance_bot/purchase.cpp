/*
 * Turns the present state of the economy into a list of things to buy, each with its cost, the
 * income it would add and a callback that buys it. ListPurchases walks the floors for level-ups,
 * takes at most one expansion from each factory and adds the current world's research. The figures
 * are worked out when the list is made, so they go stale once something is bought. The callbacks
 * refer to the live floors, factories, worlds and research lines, which must outlive the list.
 */
#include "balance_bot/purchase.h"

#include <algorithm>

#include "economy/cards/floor_card_info.h"
#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tables/ref_produce_speed.h"
#include "economy/worlds/world_mgr.h"

namespace {

/// Research that does not raise income directly is valued at this share of it.
constexpr double sideBenefit = 0.005;
// A floor that costs no more than this is rated at no less than the whole present income: at 50 a
// second, that covers floors up to 500.
constexpr double smallChange = 10;  // seconds of income

double IncomeOf(const std::function<bool(const FloorInfo&)>& counts) {
    double income = 0;
    for (const auto& [factoryID, factory] : FactoryMgr::Instance().factoryDic) {
        for (const auto& [floorID, floor] : factory->floorDic) {
            if (floor->Lv() > 0 && counts(*floor)) income += floor->GetSecondIncome();
        }
    }
    return income;
}

Purchase LevelUp(FloorInfo& floor) {
    const int lv = floor.Lv();
    // Output and speed multiply: a gain from 10 to 12 and a speed from 1 to 1.1 make 1.32, so the
    // level adds 32% of the floor's income. Needs a level above 0 with another one after it.
    const double growth =
        floor.GetGain(lv + 1, 0) / floor.GetGain(lv, 0) * RefProduceSpeed::GetRef(lv + 1)->Speed / floor.GetSpeed();
    const double price = floor.GetUpgradeCost();
    return {floor.worldID, price, price, floor.GetSecondIncome() * (growth - 1), [&floor] { floor.Upgrade(); }};
}

void UnlockWithFirstPick(FloorInfo& floor) {
    // A floor with a build time is bought twice. The card is picked only on the purchase that
    // opens it, not on the one that starts the build.
    const bool opensNow = floor.unlockTime <= 0 || floor.StartUnlockTime() > 0;
    if (opensNow && floor.cardInfo && floor.cardInfo->canGetCard) {
        floor.cardInfo->CheckCanUseCardID();
        floor.cardInfo->Use(*floor.cardInfo->RandomCard());
    }
    floor.Upgrade();
}

/// The one way in which a factory can grow: its world, its next floor, or its next step.
void AddExpansion(std::vector<Purchase>& list, FactoryInfo& factory) {
    FloorInfo* next = factory.GetLastFloor(false);
    const FloorInfo& floor = next ? *next : *factory.GetFirstFloor();
    // With no floor left to open, the next step is valued: at step 2 the figures are for step 3.
    const int step = factory.FactoryStep() + (next ? 0 : 1);
    const double gain = floor.CountStepIncome(step) * floor.productPriceMul;
    WorldInfo* world = WorldMgr::Instance().GetInfo(floor.worldID);

    if (!world->WorldUnlock()) {
        if (!world->IsPreWorldUnlock()) return;
        const double price = world->GetCost();
        // Listed under the current world, because the player buys it from there.
        list.push_back({WorldMgr::Instance().CurWorldID(), price, 2 * price, gain, [world] { world->Unlock(); }});
    } else if (!next) {
        if (factory.IsStepMax()) return;
        // GetStepUpgradeCost answers for the world that the player stands in.
        const double price = FactoryMgr::GetFloorUnlockCost(floor.refFloor, nullptr, step);
        list.push_back({floor.worldID, price, price, gain, [&factory] { factory.StepUpgrade(); }});
    } else {
        const bool started = floor.StartUnlockTime() > 0;
        // While a build runs there is nothing to pay for.
        if (started && (floor.Position() == 1 || floor.GetUnlockTimeProgress() < 1)) return;
        const bool paidTwice = !started && floor.unlockTime > 0 && floor.Position() > 1;
        const double price = floor.GetUnlockCost();
        // A floor left behind earns next to nothing, but its factory cannot take a step without it.
        const double worth = price <= WorkingIncome() * smallChange ? std::max(gain, WorkingIncome()) : gain;
        list.push_back(
            {floor.worldID, price, paidTwice ? 2 * price : price, worth, [next] { UnlockWithFirstPick(*next); }});
    }
}

Purchase Research(UpgradeInfo& line, double income) {
    const ProfitType type = line.refUpgrade->ProfitType;
    // Profits add up before they multiply: with 0.5 already gained, a further 0.3 raises income by
    // 0.3 / 1.5, or 20%.
    const double growth = line.refUpgrade->Profit / (1 + UpgradeMgr::Instance().GetProfit(type));
    double gain = income * sideBenefit;
    if (type == ProfitType::ProductPrice) gain = income * growth;
    if (type == ProfitType::Efficiency || type == ProfitType::Revenue) {
        gain = IncomeOf([](const FloorInfo& floor) { return floor.Position() <= 3; }) * growth;
    }
    return {line.refUpgrade->WorldID, line.GetCost(), line.GetCost(), gain, [&line] { line.Upgrade(); }};
}

}  // namespace

double WorkingIncome() {
    return IncomeOf([](const FloorInfo&) { return true; });
}

std::vector<Purchase> ListPurchases() {
    std::vector<Purchase> list;
    for (const auto& [factoryID, factory] : FactoryMgr::Instance().factoryDic) {
        for (const auto& [floorID, floor] : factory->floorDic) {
            if (floor->Lv() > 0 && !floor->IsMax()) list.push_back(LevelUp(*floor));
        }
        AddExpansion(list, *factory);
    }
    const double income = WorkingIncome();
    for (UpgradeInfo* line : UpgradeMgr::Instance().GetWorldList(WorldMgr::Instance().CurWorldID())) {
        if (!line->IsMax()) list.push_back(Research(*line, income));
    }
    return list;
}
