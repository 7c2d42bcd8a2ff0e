/*
 * Keeps one world's saved lock state, its price, and figures summed over its factories. The price
 * is that of the first floor of the world's first factory, looked up late and kept in m_cost.
 * GetCost has to run before CanUnlock means anything, while Unlock calls it for itself.
 */
#include "economy/worlds/world_info.h"

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "framework/core/send.h"
#include "services/ads/zt_ad_mgr.h"

WorldInfo::WorldInfo(const RefWorld& row) : refWorld(&row) {
    InitData();
}

void WorldInfo::InitData() {
    m_cost = 0;
    m_worldUnlock.SetKey(GetKey(), false, SaveRule::Cloud());
    // The first world is free, and without the new map so is every other. WorldMgr::Init therefore
    // sets newMap before it builds the worlds.
    if (!WorldUnlock() && (refWorld->Index == firstWorldID || !WorldMgr::newMap)) {
        SetWorldUnlock(true);
        showWorldTip = true;
    }
}

std::string WorldInfo::GetKey() const {
    return Format("{0}_WorldUnlock", refWorld->Index);
}

double WorldInfo::GetCost() {
    if (!WorldUnlock() && m_cost == 0) {
        const FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(RefFloor::FirstFloorID(refWorld->StartFactory));
        // If the floor is not found, m_cost stays 0 and the next call looks again.
        if (floor) m_cost = floor->GetUnlockCost(false, false);
    }
    return m_cost;
}

// Compares with the stored m_cost, which is 0 until GetCost has found a price.
bool WorldInfo::CanUnlock() const {
    return !WorldUnlock() && m_cost <= CurrencyMgr::Instance().Gold();
}

void WorldInfo::Unlock() {
    if (WorldUnlock() || CurrencyMgr::Instance().Gold() < GetCost()) return;
    CurrencyMgr::Instance().AddCoin(-GetCost());
    // Opened before the message goes out and the income is checked, so both find the world
    // unlocked.
    SetWorldUnlock(true);
    showWorldTip = true;
    Send::SendMsg(SendType::WorldUnlock);
    ZTAdMgr::TrackEvent(Format("World_Unlock:{0}", refWorld->Index));
    FactoryMgr::Instance().CheckSecondIncome();
}

bool WorldInfo::IsPreWorldUnlock() const {
    if (refWorld->Index == firstWorldID) return true;
    // Relies on consecutive ids: world 102 asks about 101. A gap in the ids counts as a locked
    // predecessor.
    const WorldInfo* previous = WorldMgr::Instance().GetInfo(refWorld->Index - 1);
    return previous && previous->WorldUnlock();
}

double WorldInfo::GetIncome() const {
    double income = 0;
    for (const auto& [id, factory] : FactoryMgr::Instance().factoryDic) {
        if (refWorld->HasFactory(id)) income += factory->secondIncome;
    }
    return income;
}

float WorldInfo::GetComplete() const {
    int open = 0;
    int total = 0;
    for (const auto& [id, factory] : FactoryMgr::Instance().factoryDic) {
        if (!refWorld->HasFactory(id)) continue;
        open += factory->CountOpenFloors();
        total += FactoryMgr::maxFloorCount;
    }
    // The casts keep the fraction that whole-number division would drop, and a world without
    // factories gives 0.
    return total == 0 ? 0 : static_cast<float>(open) / static_cast<float>(total);
}
