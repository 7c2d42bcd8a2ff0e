/*
 * Stores one number, the furthest feature opened, and raises it as coins, gold and the floors of
 * the first factory pass set marks. Init binds the number and finds the factory before CheckAll
 * catches up with earlier play; after that, game messages repeat the checks. CheckFeature skips a
 * feature that is already open, so the checks can run in any order and never lower the number.
 */
#include "economy/features_limit_mgr.h"

#include "economy/factories/factory_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"

namespace {

constexpr const char* openKey = "FeaturesOpenID";

}  // namespace

void FeaturesLimitMgr::Init() {
    m_featuresOpenID.SetKey(openKey, 0);
    factoryInfo = FactoryMgr::Instance().GetInfo(1);
    CheckAll();
    InitMsg();
}

void FeaturesLimitMgr::InitMsg() {
    Listen<SendType::FactoryCoinChange>(&FeaturesLimitMgr::FactoryCoinChange);
    Listen<SendType::GoldChange>(&FeaturesLimitMgr::GoldChange);
    Listen<SendType::FloorUnlock>(&FeaturesLimitMgr::CheckFloorUnlock);
    Listen<SendType::FloorUpgrade>(&FeaturesLimitMgr::CheckFloorUpgrade);
    Listen<SendType::WorldChange>(&FeaturesLimitMgr::CheckAll);
}

void FeaturesLimitMgr::ClearMsg() {
    StopListening();
}

bool FeaturesLimitMgr::IsFeaturesOpen(FeaturesType type) const {
    // With the limit switched off every feature counts as open, so CheckFeature stores nothing.
    return !JsonMgr::Instance().jsonInfo.features_limit_enable || FeaturesOpenID() >= static_cast<int>(type);
}

void FeaturesLimitMgr::CheckFeature(FeaturesType type, bool sendMsg) {
    if (IsFeaturesOpen(type)) return;
    OpenFeatures(type);
    if (sendMsg) Send::SendMsg<SendType::FeaturesRefresh>();
}

void FeaturesLimitMgr::CheckFloorUnlock() {
    // Unlocking floor 2 stores 8 for Upgrade, which also covers Mission (5) and Spin (6) even
    // while floor 1 is still at level 1.
    if (GetFloorLv(2) > 0) CheckFeature(FeaturesType::Upgrade, true);  // and with it Shop
    if (GetFloorLv(3) > 0) CheckFeature(FeaturesType::Tip, true);      // and Achievenment
    if (GetFloorLv(4) > 0) CheckFeature(FeaturesType::Map, true);
}

void FeaturesLimitMgr::CheckFloorUpgrade() {
    if (GetFloorLv(1) > 1) CheckFeature(FeaturesType::Mission, true);  // and with it Farm and FlyReward
    if (GetFloorLv(1) > 2) CheckFeature(FeaturesType::Spin, true);
}

void FeaturesLimitMgr::CheckAll() {
    CheckFloorUnlock();
    CheckFloorUpgrade();
}

void FeaturesLimitMgr::FactoryCoinChange() {
    CheckFeature(FeaturesType::Collect, true);
}

void FeaturesLimitMgr::GoldChange() {
    const FloorInfo* first = factoryInfo ? factoryInfo->GetFirstFloor() : nullptr;
    if (first && first->CanUpgrade()) CheckFeature(FeaturesType::FloorUpgrade, true);
}

// Level 0 also stands for a missing factory or floor, so the tests above simply fail then.
int FeaturesLimitMgr::GetFloorLv(int floorID) const {
    const FloorInfo* floor = factoryInfo ? factoryInfo->GetFloorInfo(floorID) : nullptr;
    return floor ? floor->Lv() : 0;
}
