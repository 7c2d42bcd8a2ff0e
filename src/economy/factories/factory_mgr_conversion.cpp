// Before factories had steps there was one row of thirty, saved under the same floor keys. Every three of those are
// one step now.
#include <algorithm>

#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/stored_values.h"

namespace {

constexpr int oldFactoryCount = 30;

int ReadOldLevel(int factory, int position) {
    const int floorID = RefFloor::FirstFloorID(factory) + position - 1;
    return StoredValues::GetCount(Format(FloorInfo::FLOOR_LV_KEY, factory, floorID), FactoryInfo::maxFloorLv);
}

/// The levels of an old factory's open floors, from the bottom; the rest are 0.
std::array<int, FactoryMgr::maxFloorCount> ReadOldLevels(int factory) {
    std::array<int, FactoryMgr::maxFloorCount> levels{};
    for (int i = 0; i < FactoryMgr::maxFloorCount; ++i) levels[i] = ReadOldLevel(factory, i + 1);
    const auto open = std::ranges::count_if(levels, [](int level) { return level > 0; });
    std::fill(levels.begin() + open, levels.end(), 0);
    return levels;
}

}  // namespace

void FactoryMgr::RestoreNewVersion() {
    int oldTop = oldFactoryCount;
    while (oldTop > 1 && ReadOldLevel(oldTop, 1) <= 0) --oldTop;
    const int step = (oldTop - 1) / stepFactory;
    if (step <= 0) return;

    const int newTop = (oldTop - 1) % stepFactory + 1;
    const auto topLevels = ReadOldLevels(oldTop);
    for (const auto& [id, factory] : factoryDic) {
        factory->SetFactoryStep(std::min(id <= newTop ? step : step - 1, maxFactoryUpgradeStep));
        if (id > newTop) continue;
        for (const auto& [floorID, floor] : factory->floorDic) {
            floor->SetLv(id < newTop ? FactoryInfo::maxFloorLv : topLevels[floor->Position() - 1]);
        }
    }

    // Research prices and incomes were worked out from the levels and steps just replaced.
    UpgradeMgr::Instance().ResetAll();
    RefreshProfit();
    CheckUnlockFloorCount();
}
