/*
 * Runs one floor through its life: locked, under construction, then open with a chicken that lays
 * eggs. Unlock is called twice, first to pay and stamp the start time, then to open the floor.
 * Until it is open, m_Update only watches the build; afterwards it times the laying and moves the
 * eggs, which pay through AddCoin when they arrive. RefreshData works out income, pace and egg
 * value from the chicken's level and must run again when that level changes.
 */
#include "events/merge/floor_info.h"

#include <algorithm>
#include <cmath>

#include "events/merge/merge_game_mgr.h"
#include "framework/core/send.h"
#include "framework/settings/settings_mgr.h"
#include "framework/time/time_mgr.h"
#include "services/ads/zt_ad_mgr.h"

namespace MergeGame {

namespace {
constexpr float firstIncome = 4.3f, incomeGrowth = 2.106f;
constexpr float distance = 2, baseSpeed = 0.55f, maxSpeed = 4;  // the laying speed, from no level to the top one
constexpr float firstBuildMinutes = 10;
constexpr float permitBase = 2500, steepGrowth = 1.5f;
constexpr int plainPermits = 4;  // these only double
constexpr float refreshTime = 1;
constexpr float secondsPerMinute = 60;

float Power(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}
}  // namespace

FloorInfo::FloorInfo(FactoryInfo& factory, int id)
    : EventSlot(factory, id), factoryInfo(factory), m_startUnlockTime(GetSaveKey("MG_START_UNLOCK_TIME"), 0) {
    inBuilding = StartUnlockTime() > 0;
    // A virtual call made while EventSlot is being constructed can't reach this override, so the
    // numbers are worked out here.
    FloorInfo::RefreshData();
}

void FloorInfo::m_Update(float speedMul) {
    if (Lv() <= 0) return UpdateBuilding();
    if (AnimalID() > 0) {
        curTime += Clock::Delta() * speedMul;
        if (curTime >= productTime) {
            curTime = 0;
            Produce();
        }
    }
    // Eggs already on their way keep moving when the floor has no chicken.
    for (ProductInfo& product : productList) product.m_Update(speedMul);
}

void FloorInfo::Reset() {
    m_startUnlockTime.SetValue(0);
    EventSlot::Reset();
    for (ProductInfo& product : productList) product.Reset();
}

float FloorInfo::GetUnlockTime() const {
    const int permit = floorID - EventMgr::freeFloorCount;
    // The first paid floor takes 10 minutes, the second 20, the third 40.
    return permit <= 0 ? 0 : firstBuildMinutes * Power(2, permit - 1);
}

double FloorInfo::GetUnlockCost() const {
    const int permit = floorID - EventMgr::freeFloorCount;
    // Paid floors 1 to 4 cost 5000, 10000, 20000 and 40000; the fifth costs 120000, as each step
    // from there on triples the price.
    return permit <= 0 ? 0 : permitBase * Power(steepGrowth, std::max(permit - plainPermits, 0)) * Power(2, permit);
}

bool FloorInfo::CanUnlock() const {
    return Lv() == 0 && GetUnlockCost() <= board.event.Coin();
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (StartUnlockTime() <= 0) return 0;
    const auto elapsed = static_cast<float>(TimeMgr::GetTimeStamp(true) - StartUnlockTime());
    return Clamp01(elapsed / (unlockTime * secondsPerMinute));
}

void FloorInfo::Unlock() {
    if (Lv() > 0) return;
    if (StartUnlockTime() > 0) return OpenFloor();
    board.event.SetCoin(board.event.Coin() - GetUnlockCost());
    inBuilding = true;
    m_startUnlockTime.SetValue(TimeMgr::GetTimeStamp(true));
}

void FloorInfo::SkipUnlockTime() {
    if (StartUnlockTime() <= 0) return;
    isSkip = true;
    // Moves the start back by the whole build, 1200 seconds for 20 minutes, so that progress is 1
    // at once.
    m_startUnlockTime.SetValue(TimeMgr::GetTimeStamp(true) - static_cast<std::int64_t>(unlockTime * secondsPerMinute));
}

const ProductInfo* FloorInfo::GetProductInfo(int index) const {
    return index >= 0 && index < std::ssize(productList) ? &productList[index] : nullptr;
}

void FloorInfo::AddCoin() {
    board.event.AddCoin(gain);
}

void FloorInfo::RefreshData() {
    unlockTime = GetUnlockTime();
    secondIncome = animalLv > 0 ? firstIncome * Power(incomeGrowth, animalLv - 1) : 0;
    productTime = distance / Lerp(baseSpeed, maxSpeed, static_cast<float>(animalLv) / EventBoard::TargetLv);
    gain = RoundToEven(secondIncome * productTime);
    // False while the factory is still being constructed, as Board() doesn't return it yet, so
    // building the floors sends no messages.
    if (factoryInfo.IsCurFactory()) Send::SendMsg(SendType::MGFloorUpgrade, floorID);
}

ProductInfo& FloorInfo::GetProduct() {
    const auto idle = std::ranges::find(productList, false, &ProductInfo::inUse);
    return idle != productList.end() ? *idle : productList.emplace_back(*this, static_cast<int>(productList.size()));
}

void FloorInfo::UpdateBuilding() {
    if (StartUnlockTime() <= 0 || !inBuilding) return;
    // curTime paces the check to once a second here and times the laying once the floor is open.
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    if (GetUnlockTimeProgress() < 1) return;
    inBuilding = false;
    Send::SendMsg(SendType::MGFactoryRefresh);
}

void FloorInfo::OpenFloor() {
    m_startUnlockTime.SetValue(0);
    m_lv.SetValue(Lv() + 1);
    RefreshData();
    SettingsMgr::Vibrate(HapticType::MediumImpact);
    Send::SendMsg(SendType::MGFloorUnlock);
    if (!std::exchange(isSkip, false)) ZTAdMgr::Instance().ShowInterstitialAD("MergeGameUnlockFloor", true);
}

}  // namespace MergeGame
