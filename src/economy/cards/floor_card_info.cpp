/*
 * Decides which breed a floor carries and which bonus comes with it, and saves both under keys
 * made from the floor's ID. For a pick, CheckCanUseCardID deals the options, RandomCard opens one
 * and Use keeps it; a random egg goes through SetExtraProfit instead. Both ways write the same
 * card ID but separate bonuses, so a later card replaces the breed and leaves the other way's
 * bonus standing.
 */
#include "economy/cards/floor_card_info.h"

#include <algorithm>
#include <array>

#include "economy/cards/draw_weight.h"
#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/core/random.h"
#include "framework/cloud/cloud_save_mgr.h"

namespace {

constexpr const char* cardKey = "{0}_FloorCardID";
constexpr const char* profitKey = "{0}_FloorCardProfit";
constexpr const char* probKey = "{0}_FloorCardProb";
constexpr const char* extraProfitKey = "{0}_FloorCardExtraProfit";

// The place in the deal fixes the bonus: the first option has none and the fourth 0.6. The last
// entry is also the limit given to the saved bonus, so it must stay the largest.
constexpr std::array optionProfits{0.f, 0.2f, 0.4f, 0.6f};
constexpr int floorCount = FactoryMgr::maxFloorCount;
constexpr int eggOnlyChickens = 2;  // breeds that no floor cycles to

int GetMaxCardID(AnimalType type) {
    return WorldMgr::GetAnimalTypeCount(type) + (type == AnimalType::Chicken ? eggOnlyChickens : 0);
}

/// The next number within its ten: 7 gives 8, and 20 gives 11.
int NextOfTen(int number) {
    return number % floorCount == 0 ? number - floorCount + 1 : number + 1;
}

// A floor that is not in the table gives 0, the same value that stands for no card.
int GetTableProduct(int floorID) {
    const RefFloor* row = RefFloor::cacheMap.Find(floorID);
    return row ? row->ProductID : 0;
}

}  // namespace

FloorCardInfo::FloorCardInfo(const RefFloor& row, bool offersPick)
    : refFloor(&row), floorID(row.FloorID), canGetCard(offersPick) {
    // The animal type must be known before InitData, which derives the highest valid card ID from
    // it.
    if (const RefMap* map = RefMap::GetRef(row.Factory)) animalType = map->AnimalType;
    InitData();
    CheckNearFloor();
}

std::string FloorCardInfo::GetKey(const char* pattern) const {
    return Format(pattern, floorID);
}

void FloorCardInfo::InitData() {
    // RandomEggMgr has to know its profits before any floor is built, because the Legendary one
    // becomes the upper limit of the saved multiplier.
    const float bestEggProfit = RandomEggMgr::Instance().GetProfit(RandomEggRare::Legendary);
    m_floorCardID.SetKey(GetKey(cardKey), 0, SaveRule::Cloud());
    CloudSaveMgr::Instance().LimitSaveData(m_floorCardID.Key(), 0,
                                           GetMaxCardID(animalType));  // as CheckCardID reads it
    m_floorCardProfit.SetKey(GetKey(profitKey), 0, SaveRule::Factor(0, optionProfits.back(), true));
    m_floorCardProb.SetKey(GetKey(probKey), 1, SaveRule::Factor(minDrawWeight, 1));
    m_floorCardExtraProfit.SetKey(GetKey(extraProfitKey), 1, SaveRule::Factor(1, bestEggProfit));
    CheckCardID();
}

void FloorCardInfo::CheckCardID() {
    // An ID outside the range of this animal puts the floor back to its table product.
    if (FloorCardID() < 0 || FloorCardID() > GetMaxCardID(animalType)) SetFloorCardID(0);
}

void FloorCardInfo::CheckNearFloor() {
    // On the new map the three neighbour IDs stay 0, as GetOptionIDs works from the factory there.
    if (WorldMgr::newMap) return;
    nextFloorID = NextOfTen(floorID);

    const FactoryMgr& factories = FactoryMgr::Instance();
    const RefFloor* following = RefFloor::cacheMap.Find(floorID + floorCount);
    const bool hasFollowing =
        following && factories.GetWorldID(following->Factory) == factories.GetWorldID(refFloor->Factory);
    if (!hasFollowing && !RefFloor::cacheMap.contains(floorID - floorCount)) return;
    // The neighbour is the factory after this one, or the one before when none follows in the same
    // world. Floor 7 looks at 17 and 18; floor 27, with no factory following, also looks at 17 and
    // 18.
    const int offset = hasFollowing ? floorCount : -floorCount;
    nextFactoryCurFloorID = floorID + offset;
    nextFactoryNextFloorID = nextFloorID + offset;
}

// Clears what both the pick and the random egg have left; the two multipliers and weights go back
// to 1 because 0 would wipe out the income factor.
void FloorCardInfo::ResetData() {
    SetFloorCardID(0);
    SetFloorCardProfit(0);
    SetFloorCardProb(1);
    SetFloorCardExtraProfit(1);
}

std::vector<int> FloorCardInfo::GetOptionIDs() const {
    if (!WorldMgr::newMap) {
        return {GetTableProduct(floorID), GetTableProduct(nextFloorID), GetTableProduct(nextFactoryCurFloorID),
                GetTableProduct(nextFactoryNextFloorID)};
    }
    const FactoryInfo* factory = FactoryMgr::Instance().GetInfo(refFloor->Factory);
    if (!factory) return {};
    // Each sum can pass the end of the products, so every step is wrapped again. Before wrapping,
    // an own product of 7 leads to 8, 17 and 18, the same pattern as on the old map.
    const int own = factory->WrapProductID(refFloor->ProductID + factory->FactoryStep() * floorCount);
    const int next = factory->WrapProductID(NextOfTen(own));
    return {own, next, factory->WrapProductID(own + floorCount), factory->WrapProductID(next + floorCount)};
}

void FloorCardInfo::CheckCanUseCardID() {
    // The lowest floor of a factory has none below it to clash with, so its options stay as they
    // are.
    const FloorCardInfo* below = refFloor->Position() > 1 ? FloorCardMgr::Instance().GetInfo(floorID - 1) : nullptr;
    cardList.clear();
    // If the floor below has product 3 but now carries card 4, an option 4 here becomes 3.
    for (int id : GetOptionIDs()) {
        // The breed that the floor below has taken is swapped for the one that it gave up.
        if (below && id == below->FloorCardID()) id = below->refFloor->ProductID;
        // The size before the push is the place of this option, so there may be no more options
        // than entries in optionProfits.
        cardList.push_back({.cardID = id, .profit = optionProfits[cardList.size()]});
    }
}

FloorCardData* FloorCardInfo::RandomCard() {
    std::vector<FloorCardData*> closed;
    for (FloorCardData& option : cardList) {
        // Only closed options take part, so repeated calls open each one once and then return
        // null.
        if (!option.open) closed.push_back(&option);
    }
    if (closed.empty()) return nullptr;
    FloorCardData* option = closed[Random::Range(0, static_cast<int>(closed.size()))];
    option->open = true;
    return option;
}

bool FloorCardInfo::CanPickAgain() const {
    // Before any deal the list is empty and all_of holds, so the answer is false.
    return !std::ranges::all_of(cardList, &FloorCardData::open);
}

void FloorCardInfo::Use(const FloorCardData& data) {
    SetFloorCardID(data.cardID);
    SetFloorCardProfit(data.profit);
}

void FloorCardInfo::SetExtraProfit(int cardID, float profit) {
    SetFloorCardID(cardID);
    SetFloorCardExtraProfit(profit);
    const float weight = FloorCardProb() * drawWeightDecay;
    // From 1 the weight falls to 0.5, 0.25, 0.125 and 0.0625. The next half, 0.03125, is not
    // stored, so the floor keeps a chance to be drawn.
    if (weight >= minDrawWeight) SetFloorCardProb(weight);
    // The refresh comes last, so that it can read the new breed and multiplier.
    FactoryMgr::Instance().RefreshData();
}
