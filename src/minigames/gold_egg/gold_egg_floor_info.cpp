/*
 * Lays an egg on a bought floor about every spawnTime seconds by putting a record from productList
 * to use, then moves the records on. An egg that arrives calls AddCoin, which pays the factory's
 * counter. Records are reused but not erased, so a record's index stays its place in the list.
 */
#include "minigames/gold_egg/gold_egg_floor_info.h"

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "framework/core/send.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"

namespace GoldEggFactory {
namespace {
constexpr const char* levelKey = "GEF_FLOOR_LV";
}

// Floor 1 starts out bought. Floor 2 saves under 1_2_GEF_FLOOR_LV; the key needs floorID, which is
// declared before m_lv.
GoldEggFloorInfo::GoldEggFloorInfo(int id) : floorID(id), m_lv(GetSaveKey(levelKey), id == 1 ? 1 : 0) {}

std::string GoldEggFloorInfo::GetSaveKey(std::string_view key) const {
    return Format("1_{0}_{1}", floorID, key);
}

bool GoldEggFloorInfo::CanUnlock() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

void GoldEggFloorInfo::Unlock() {
    CurrencyMgr::Instance().AddDiamond(-GetCost());
    // A saved level below 0 counts as 0, so buying gives 1.
    SetLv(std::max(Lv(), 0) + 1);
    Send::SendMsg(SendType::GEFFloorUnlock);
}

void GoldEggFloorInfo::OnUpdate(float speedMul) {
    if (Lv() > 0) {
        curTime += Clock::Delta();
        if (curTime >= spawnTime) {
            curTime = 0;
            Produce();
        }
    }
    for (GoldEggProductInfo& product : productList) product.m_Update(speedMul);
}

double GoldEggFloorInfo::GetGain() const {
    // With an income of 100: 100 * 3 * 0.02 = 6 coins.
    return FactoryMgr::Instance().secondIncome * spawnTime * GoldEggFactoryMgr::gainMul;
}

void GoldEggFloorInfo::AddCoin() const {
    GoldEggFactoryMgr::Instance().AddCoin(GetGain());
}

GoldEggProductInfo& GoldEggFloorInfo::GetProduct() {
    for (GoldEggProductInfo& product : productList) {
        if (!product.inUse) return product;
    }
    return productList.emplace_back(*this, static_cast<int>(productList.size()));
}

GoldEggProductInfo* GoldEggFloorInfo::GetProductInfo(int index) {
    return index >= 0 && index < std::ssize(productList) ? &productList[index] : nullptr;
}

}  // namespace GoldEggFactory
