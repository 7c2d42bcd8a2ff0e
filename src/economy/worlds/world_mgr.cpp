/*
 * Builds a WorldInfo for each table row, remembers which world the player is in and moves the
 * player between worlds. The saved id and the static refWorld describe the same world, so Enter
 * and InitData set both. Travel goes through NextWorld, which also tells listeners, whereas Reborn
 * changes the world silently.
 */
#include "economy/worlds/world_mgr.h"

#include "economy/factories/factory_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "windows/worlds/world_tip_window.h"

void WorldMgr::Init() {
    // Must come before InitData, because the WorldInfo constructor reads newMap to decide which
    // worlds open by themselves.
    newMap = JsonMgr::Instance().jsonInfo.new_map_enable;
    InitData();
    Send::SendMsg<SendType::WorldChange>(CurWorldID());
}

void WorldMgr::InitData() {
    m_curWorldID.SetKey(CUR_WORLD_ID_KEY, 0, SaveRule::Cloud());
    if (RefWorld::cacheMap.empty()) return;
    startWorldID = RefWorld::cacheMap.front().first;
    lastWorldID = RefWorld::cacheMap.back().first;
    for (const auto& [id, row] : RefWorld::cacheMap) {
        // Existing objects are kept, so pointers from GetInfo survive ResetAll.
        if (!infoDic.contains(id)) infoDic.Set(id, std::make_unique<WorldInfo>(row));
    }
    // Covers a new save, whose id defaults to 0, as well as an id that the table does not hold.
    if (!infoDic.contains(CurWorldID())) SetCurWorldID(startWorldID);
    refWorld = RefWorld::GetRef(CurWorldID());
}

void WorldMgr::ResetAll() {
    for (const auto& [id, world] : infoDic) world->InitData();
    InitData();
}

void WorldMgr::Reborn() {
    Enter(startWorldID);
}

void WorldMgr::Enter(int worldID) {
    SetCurWorldID(worldID);
    // Null for an unknown id, which is why NextWorld looks the world up first.
    refWorld = RefWorld::GetRef(worldID);
}

WorldInfo* WorldMgr::GetInfo(int id) {
    const auto* found = infoDic.Find(id);
    return found ? found->get() : nullptr;
}

std::vector<WorldInfo*> WorldMgr::GetWorldList() {
    std::vector<WorldInfo*> worlds;
    for (const auto& [id, world] : infoDic) worlds.push_back(world.get());
    return worlds;
}

void WorldMgr::NextWorld(int worldID, bool showTip) {
    WorldInfo* world = GetInfo(worldID);
    if (!world) return;  // the old map's right portal in the last world leads nowhere
    Enter(worldID);
    // Set before the message and the window, so both can already see the flag.
    if (!newMap && showTip) world->showWorldTip = true;
    Send::SendMsg<SendType::WorldChange>(worldID, refWorld->StartFactory);
    WorldTipWindow::OpenWindow();
}

bool WorldMgr::HasPortal(bool right) const {
    if (!refWorld) return false;
    // With worlds 100 to 102, world 100 has a right portal only, while 101 and 102 have both.
    return right ? lastWorldID >= CurWorldID() : startWorldID < CurWorldID();
}

void WorldMgr::UnlockAll() {
    for (const auto& [id, world] : infoDic) world->SetWorldUnlock(true);
    Send::SendMsg<SendType::WorldUnlock>();
}

bool WorldMgr::IsThisWorld(int factoryID) {
    // Before a current world is set, every factory counts as belonging here.
    return !refWorld || refWorld->HasFactory(factoryID);
}

int WorldMgr::GetFactoryWorld(int factoryID) const {
    for (const auto& [id, row] : RefWorld::cacheMap) {
        if (row.HasFactory(factoryID)) return id;
    }
    return 0;
}

// Needs a current world. If factories 5 and 6 earn and 7 does not, the result is 6, whatever 8
// earns; if 5 earns nothing, it is still 5.
int WorldMgr::GetUnlockFactory() const {
    int result = refWorld->StartFactory;
    for (int id = refWorld->StartFactory; id <= refWorld->EndFactory; ++id) {
        const FactoryInfo* factory = FactoryMgr::Instance().GetInfo(id);
        if (!factory || factory->secondIncome <= 0) break;
        result = id;
    }
    return result;
}

bool WorldMgr::IsListed(int worldID) const {
    // In world 100 the old map lists 100, 101 and 102, the new map just 100.
    return worldID == CurWorldID() || (!newMap && worldID > CurWorldID() && worldID <= lastPreviewWorldID);
}

int WorldMgr::GetAnimalTypeCount(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken:
        case AnimalType::Cow: return 30;
        case AnimalType::Sheep: return 20;
    }
    return 0;
}
