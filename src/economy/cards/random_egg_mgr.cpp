/*
 * Times the random egg, draws its contents and tracks the daily free offers. m_Update counts up to
 * maxRandomEggTime, sets inShowRandomEgg and asks the scene for an egg; the timer then rests until
 * ResetRandomEggTime clears that flag. A tap leads to ClearRandomEgg, which removes the egg, draws
 * an offer, opens its window and restarts the countdown. The offer chains a floor, a rarity, a
 * breed of that rarity for the floor's animal, and a profit factor.
 */
#include "economy/cards/random_egg_mgr.h"

#include <algorithm>
#include <array>

#include "economy/cards/draw_weight.h"
#include "economy/cards/floor_card_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/stored_values.h"
#include "economy/weighted_pick.h"
#include "factory_scene/floors/floor_view.h"
#include "factory_scene/products/finished_product_view.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/time/date_text.h"
#include "framework/tools/tool_mgr.h"
#include "windows/breeds/random_egg_window.h"

namespace {

constexpr const char* lastGameTimeKey = "LastGameTime";
constexpr const char* freeCountKey = "RandomEggFreeCount";
constexpr const char* guideKey = "RandomEggGuide";

constexpr float shortestInterval = 60;
constexpr float intervalCutPerFloor = 20;

using enum RandomEggRare;

const OrderedMap<RandomEggRare, float> probDic{{Common, 0.4f}, {Rare, 0.3f}, {Epic, 0.2f}, {Legendary, 0.1f}};
const OrderedMap<RandomEggRare, float> profitDic{{Common, 1.05f}, {Rare, 1.1f}, {Epic, 1.25f}, {Legendary, 1.5f}};

/// The breeds that an egg of each rarity can hold.
const OrderedMap<AnimalType, OrderedMap<RandomEggRare, std::vector<int>>> animalCardDic{
    {AnimalType::Chicken,
     {{Common, {12, 13, 14, 15, 19, 24}},
      {Rare, {17, 18, 26, 21, 29, 20}},
      {Epic, {16, 25, 28, 23, 30}},
      {Legendary, {22, 11, 31, 32}}}},
    {AnimalType::Cow,
     {{Common, {11, 13, 18, 19, 23, 25}},
      {Rare, {12, 14, 17, 20, 27, 22}},
      {Epic, {26, 21, 29, 28, 15}},
      {Legendary, {16, 24, 30}}}},
    {AnimalType::Sheep,
     {{Common, {10, 11, 12, 13}}, {Rare, {8, 19, 17}}, {Epic, {16, 18, 15}}, {Legendary, {20, 9, 14}}}},
};

std::string GetCardProbKey(AnimalType type, int cardID) {
    return Format("{0}_{1}_CardProb", EnumName(type), cardID);
}

float GetCardProb(AnimalType type, int cardID) {
    return StoredValues::GetFactor(GetCardProbKey(type, cardID), 1, minDrawWeight, 1);
}

}  // namespace

void RandomEggMgr::Init() {
    curFactory = FactoryMgr::Instance().GetCurInfo();
    // A new save starts with yesterday's date, so CheckOfflineTime below treats today as a new day
    // and writes it.
    m_lastGameTime.SetKey(lastGameTimeKey, date_text::Write(Clock::Local().AddDays(-1)));
    m_freeCount.SetKey(freeCountKey, dailyFreeCount, SaveRule::Count(dailyFreeCount));
    m_randomEggGuide.SetKey(guideKey, false);
    CheckOfflineTime();
    InitMsg();
}

void RandomEggMgr::InitMsg() {
    Listen<SendType::FactoryChange>(&RandomEggMgr::FactoryChange);
}

void RandomEggMgr::ClearMsg() {
    StopListening();
}

void RandomEggMgr::FactoryChange() {
    curFactory = FactoryMgr::Instance().GetCurInfo();
    // An egg already on its way is given up on a change of factory, and the next one comes after
    // the short retry time. Without an egg, the running countdown carries on.
    if (inShowRandomEgg) ResetRandomEggTime(retryTime);
}

void RandomEggMgr::m_Update() {
    // Time does not count while an egg is out or too few floors are open, but what has been
    // counted so far is kept.
    if (inShowRandomEgg || !curFactory || curFactory->unlockCount < limitRandomEggFloor) return;
    // An egg's prize is a floor card, so there are none while floors do not take cards.
    if (!JsonMgr::Instance().jsonInfo.floor_card_enable || !curFactory->GetFirstFloor()->cardInfo) return;
    curRandomEggTime += Clock::Delta();
    if (curRandomEggTime < maxRandomEggTime) return;
    curRandomEggTime = 0;
    inShowRandomEgg = true;
    Send::SendMsg<SendType::SpawnRandomEgg>();
}

RandomEggOffer RandomEggMgr::ClearRandomEgg() {
    // The egg is either on a floor or already on the way to the carton, and each place has its own
    // view to clear.
    if (randomEgg) {
        if (ProductInfo* product = randomEgg->floorView.floorInfo->GetProductWithID(randomEgg->index)) product->Reset();
        randomEgg->HideAll();
    } else if (randomEggFinish) {
        randomEggFinish->ClickRandomEgg();
    }
    const RandomEggOffer offer = DrawOffer();
    RandomEggWindow::OpenWindow(offer);
    ResetRandomEggTime();
    // Marked only after the draw, because DrawOffer reads this flag to decide whether the offer is
    // the guide's.
    if (offer.isGuide) SetRandomEggGuideComplete(true);
    return offer;
}

RandomEggOffer RandomEggMgr::DrawOffer() const {
    // This only reports whether a free acceptance is left; drawing does not use one up.
    RandomEggOffer offer{.isFree = FreeCount() > 0, .isGuide = !RandomEggGuideComplete()};
    const FactoryMgr& factories = FactoryMgr::Instance();
    // The guide offer is fixed to the factory's first floor and to Epic, while other offers draw
    // both at random.
    offer.floorID =
        offer.isGuide ? RefFloor::FirstFloorID(factories.CurFactoryID()) : FloorCardMgr::Instance().GetRandomFloor();
    const FloorInfo* floor = factories.GetFloorInfo(offer.floorID);
    // Without a floor or its map row, the offer keeps its defaults of cardID 0 and profit 1.
    if (!floor || !floor->factoryInfo->refMap) return offer;

    offer.rare = offer.isGuide ? Epic : GetRare();
    offer.cardID = GetProductID(floor->factoryInfo->refMap->AnimalType, offer.rare, floor->GetProductID());
    offer.profit = GetProfit(offer.rare);
    return offer;
}

void RandomEggMgr::ResetRandomEggTime(float maxTime) {
    inShowRandomEgg = false;
    curRandomEggTime = 0;
    maxRandomEggTime = maxTime == 0 ? GetMaxRandomEggTimeWithFloorCount() : maxTime;
}

float RandomEggMgr::GetMaxRandomEggTimeWithFloorCount() const {
    if (!curFactory) return longestInterval;
    const auto extraFloors = static_cast<float>(curFactory->unlockCount - limitRandomEggFloor);
    // Each open floor beyond the third takes 20 seconds off: 5 floors give 120 - 40 = 80, and 6 or
    // more stay at 60. Below 3 floors the clamp holds it at 120.
    return std::clamp(longestInterval - intervalCutPerFloor * extraFloors, shortestInterval, longestInterval);
}

void RandomEggMgr::CheckOfflineTime() {
    const DateTime today = Clock::Local().Date();
    const std::optional<DateTime> lastDay = date_text::Read(LastGameTime());
    // An unreadable date counts as a new day. A saved date in the future, as after the clock was
    // set back, gives no refill.
    if (lastDay && *lastDay >= today) return;
    // Sets the count instead of adding to it, so unused offers do not pile up over several days.
    SetFreeCount(dailyFreeCount);
    SetLastGameTime(date_text::Write(today));
}

RandomEggRare RandomEggMgr::GetRare() const {
    return PickByWeight(probDic, [](const auto& entry) { return entry.second; }).first;
}

int RandomEggMgr::GetProductID(AnimalType type, RandomEggRare rare, int oldCard) const {
    const auto* rarities = animalCardDic.Find(type);
    const auto* cards = rarities ? rarities->Find(rare) : nullptr;
    // An animal or rarity without a breed list falls back to card 1.
    if (!cards) return 1;
    OrderedMap<int, float> weights;
    for (const int cardID : *cards) weights.Set(cardID, GetCardProb(type, cardID));
    return ToolMgr::GetRandomForProbList(weights, oldCard);
}

float RandomEggMgr::GetProfit(RandomEggRare rare) const {
    const float* profit = profitDic.Find(rare);
    return profit ? *profit : 1;
}

RandomEggRare RandomEggMgr::GetRareWithID(AnimalType type, int cardID) const {
    if (const auto* rarities = animalCardDic.Find(type)) {
        for (const auto& [rare, cards] : *rarities) {
            if (std::ranges::find(cards, cardID) != cards.end()) return rare;
        }
    }
    // A breed found in none of the lists counts as Common.
    return Common;
}

void RandomEggMgr::SetProductProb(AnimalType type, RandomEggRare /*rare*/, int product) {
    const float weight = GetCardProb(type, product) * drawWeightDecay;
    // A weight that would fall below the minimum is not written, so the last one stays. With a
    // decay of 0.5 and a minimum of 0.1, it would go 1, 0.5, 0.25, 0.125 and stop there.
    if (weight >= minDrawWeight) StoredValues::SetFactor(GetCardProbKey(type, product), weight);
}
