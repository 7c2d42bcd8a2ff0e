/*
 * Keeps the ten floors by id, moves them on at each update and puts bought chickens on them.
 * Floors open in id order, and the code relies on it: the first locked floor ends both the count
 * of open ones and the search for an idle one. A paid purchase takes coins and raises the saved
 * count that sets the next price, while one for an advertisement does neither.
 */
#include "events/merge/factory_info.h"

#include <algorithm>
#include <cmath>

#include "events/merge/merge_game_mgr.h"

namespace MergeGame {

namespace {
constexpr int adLv = 3;  // how far below the best level the advertisement's chicken is
constexpr float firstPrice = 100, priceGrowth = 1.03f;
}  // namespace

FactoryInfo::FactoryInfo(int id) : EventBoard(MergeGameMgr::Instance(), id), m_buyCount(GetSaveKey("MG_BUY_COUNT"), 0) {
    for (int floorID = 1; floorID <= MergeGameMgr::maxFloorCount; ++floorID)
        floorDic.try_emplace(floorID, *this, floorID);
}

void FactoryInfo::m_Update(float speedMul) {
    for (auto& [id, floor] : floorDic) floor.m_Update(speedMul);
}

void FactoryInfo::Reset() {
    EventBoard::Reset();
    m_buyCount.SetValue(0);
    for (auto& [id, floor] : floorDic) floor.Reset();
}

bool FactoryInfo::IsCurFactory() const {
    return event.Board() == this;
}

FloorInfo* FactoryInfo::GetFloorInfo(int floorID) {
    const auto found = floorDic.find(floorID);
    return found == floorDic.end() ? nullptr : &found->second;
}

FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) {
    // Ids start at 1, so the count of open floors is also the id of the last one. With 3 open this
    // asks for floor 3 or 4; with all 10 open, floor 11 isn't in the map and gives null.
    return GetFloorInfo(OpenFloorCount() + (isUnlock ? 0 : 1));
}

int FactoryInfo::OpenFloorCount() const {
    const auto locked = std::ranges::find_if(floorDic, [](const auto& floor) { return floor.second.Lv() <= 0; });
    return static_cast<int>(std::distance(floorDic.begin(), locked));
}

double FactoryInfo::GetSecondIncome() const {
    double income = 0;
    for (const auto& [id, floor] : floorDic) income += floor.secondIncome;
    return income;
}

double FactoryInfo::GetAnimalCost() const {
    // The first chicken costs 100, the second 103, the third 106.09.
    return firstPrice * std::pow(priceGrowth, static_cast<float>(BuyCount()));
}

bool FactoryInfo::CanBuy() const {
    return event.Coin() >= GetAnimalCost();
}

int FactoryInfo::GetAnimalLv(bool isAD) const {
    // A best level of 8 gives 5; from 4 down the result is 1.
    return isAD ? std::max(AnimalLv() - adLv, 1) : 1;
}

void FactoryInfo::BuyAnimal(bool isAD) {
    if (!isAD) {
        event.SetCoin(event.Coin() - GetAnimalCost());
        m_buyCount.SetValue(BuyCount() + 1);
    }
    if (FloorInfo* floor = FirstIdleFloor()) floor->SetAnimal(event.GetAnimalID(GetAnimalLv(isAD)), true);
    if (BuyCount() > 1) MergeGameMgr::Instance().PassGuide(GuideType::BuyAnimal);
}

void FactoryInfo::CheckNewAnimal(int floorID, int animalLv) {
    const FloorInfo* floor = GetFloorInfo(floorID);
    RecordLevel(animalLv, floor ? floor->gain : 0);
    MergeGameMgr::Instance().PassGuide(GuideType::MergeAnimal);
}

FloorInfo* FactoryInfo::FirstIdleFloor() {
    for (auto& [id, floor] : floorDic) {
        if (floor.Lv() <= 0) break;
        if (floor.IsIdle()) return &floor;
    }
    return nullptr;
}

}  // namespace MergeGame
