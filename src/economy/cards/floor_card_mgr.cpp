/*
 * Keeps one card record per floor row and picks floors of the current factory by weight; floors
 * without a record are left out of the pick.
 */
#include "economy/cards/floor_card_mgr.h"

#include "economy/factories/factory_mgr.h"
#include "framework/tools/tool_mgr.h"

namespace {

constexpr int firstPickPosition = 6;

}  // namespace

void FloorCardMgr::InitDic() {
    for (const auto& [floorID, row] : RefFloor::cacheMap) {
        // An existing record is kept on a repeated call, so pointers handed out by GetInfo stay
        // valid.
        if (!infoDic.contains(floorID))
            infoDic.Set(floorID, std::make_unique<FloorCardInfo>(row, row.Position() >= firstPickPosition));
    }
}

void FloorCardMgr::ResetAll() {
    for (const auto& [floorID, card] : infoDic) card->InitData();
}

FloorCardInfo* FloorCardMgr::GetInfo(int floorID) const {
    const auto* found = infoDic.Find(floorID);
    return found ? found->get() : nullptr;
}

int FloorCardMgr::GetRandomFloor() const {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurInfo();
    if (!factory) return 0;
    const int first = RefFloor::FirstFloorID(factory->factoryID);
    OrderedMap<int, float> weights;
    // Relies on a factory's floor IDs being consecutive: first 11 with unlockCount 3 gives 11, 12
    // and 13.
    for (int floorID = first; floorID < first + factory->unlockCount; ++floorID) {
        if (const FloorCardInfo* card = GetInfo(floorID)) weights.Set(floorID, card->FloorCardProb());
    }
    return ToolMgr::GetRandomForProbList(weights, 0);
}
