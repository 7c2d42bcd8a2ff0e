#include "framework/cloud/cloud_restore.h"

#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/features_limit_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "factory_scene/factory_ctrl.h"
#include "farm/model/farm_mgr.h"
#include "framework/core/send.h"

namespace {

/// A change of world takes every manager off its floor. This is no journey, so the restored ones go back.
void AnnounceWorld() {
    std::vector<std::pair<FloorInfo*, int>> placed;
    for (const auto& [factoryID, factory] : FactoryMgr::Instance().factoryDic) {
        for (const auto& [floorID, floor] : factory->floorDic) {
            if (floor->MgrCardID() != 0) placed.emplace_back(floor.get(), floor->MgrCardID());
        }
    }
    Send::SendMsg<SendType::WorldChange>(WorldMgr::Instance().CurWorldID());
    for (const auto& [floor, card] : placed) floor->AssignMgrCard(card, true);
    if (!placed.empty()) Send::SendMsg<SendType::MgrCardCountChange>();  // redraws the floors' card slots
}

}  // namespace

// In the order of the start-up: the world decides the current factory, and the floors' profits need all the bonuses.
void CloudRestore::ReloadModels() {
    CurrencyMgr::Instance().ResetAll();
    WorldMgr::Instance().ResetAll();
    CEOMgr::Instance().ResetAll();
    UpgradeMgr::Instance().ResetAll();
    FloorCardMgr::Instance().ResetAll();
    ManagerCardMgr::Instance().ResetAll();
    RebornMgr::Instance().ResetAll();
    FactoryMgr::Instance().ResetAll();
    FarmMgr::Instance().ResetAll();
    MissionMgr::Instance().ResetAll();
    FeaturesLimitMgr::Instance().CheckAll();
}

Routine CloudRestore::RebuildScene() {
    co_await Seconds(1);
    FactoryCtrl::Instance().ResetAll();
    co_await Seconds(1);
    AnnounceWorld();
}
