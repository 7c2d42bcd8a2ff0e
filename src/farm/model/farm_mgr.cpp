/*
 * Builds the farms from the animal table and passes updates, resets and rebirths on to each. Init
 * walks the table's cached rows, so they have to be loaded before it.
 */
#include "farm/model/farm_mgr.h"

#include "framework/config/json_mgr.h"
#include "framework/core/send.h"

namespace {

constexpr int eggTarget = 30, bucketTarget = 2, sheepTarget = 2;

}  // namespace

bool FarmMgr::IsNewFarmJsonEnable() {
    return JsonMgr::Instance().jsonInfo.new_farm_enable;
}

bool FarmMgr::IsAnimalBuildingJsonEnable() {
    // The new farm switch overrides this one, so building countdowns and farmers are never on
    // together.
    return JsonMgr::Instance().jsonInfo.farm_animal_building_enable && !IsNewFarmJsonEnable();
}

int FarmMgr::GetMiniGameTarget(AnimalType animalType) {
    switch (animalType) {
        case AnimalType::Chicken: return eggTarget;
        case AnimalType::Cow: return bucketTarget;
        case AnimalType::Sheep: return sheepTarget;
    }
    return 0;
}

void FarmMgr::Init() {
    InitDic();
    InitMsg();
}

void FarmMgr::InitDic() {
    // The farm number is both the key and the constructor's argument, and rows that share it must
    // reach the same farm.
    for (const auto& [index, row] : RefFarmAnimal::cacheMap) farmDic.Emplace(row.FarmID, row.FarmID).InitAnimal(row);
}

void FarmMgr::InitMsg() {
    Listen<SendType::RebornMsg>(&FarmMgr::RebornMsg);
}

void FarmMgr::ClearMsg() {
    StopListening();
}

void FarmMgr::ResetAll() {
    for (auto& [id, farm] : farmDic) farm.ResetAll();
}

void FarmMgr::m_Update() {
    for (auto& [id, farm] : farmDic) farm.m_Update();
}

void FarmMgr::RebornMsg() {
    for (auto& [id, farm] : farmDic) farm.Reborn();
}

bool FarmMgr::CanUnlockOrUpgrade() {
    const FarmInfo* farm = GetFramInfo();
    return farm && farm->CanUpgrade();
}
