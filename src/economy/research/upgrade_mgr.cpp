/*
 * Builds one `UpgradeInfo` for each research row, grouped by upgrade type, and resets, sums or
 * searches them on request. `Init` has to fill the groups first; until then the sums are 0 and the
 * lists empty. The manager owns the lines, so the pointers it hands out are borrowed and must not
 * be deleted.
 */
#include "economy/research/upgrade_mgr.h"

#include "economy/worlds/world_mgr.h"

void UpgradeMgr::Init() {
    // Rows are appended to what is already there, so this runs once: a second call would count
    // each bonus twice.
    for (const auto& [index, row] : RefUpgrade::cacheMap)
        upgradeDic[row.UpgradeType].push_back(std::make_unique<UpgradeInfo>(row));
}

void UpgradeMgr::ResetAll() {
    for (const auto& [type, lines] : upgradeDic) {
        for (const auto& line : lines) line->ResetAll();
    }
}

void UpgradeMgr::Reset(int factoryID) {
    for (UpgradeInfo* line : GetWorldList(WorldMgr::Instance().GetFactoryWorld(factoryID))) line->Reborn();
}

void UpgradeMgr::Reborn() {
    for (UpgradeInfo* line : GetLines(UpgradeType::Common)) line->Reborn();
}

// Bonuses are added, not multiplied: two unlocked lines that give 0.5 and 0.25 yield 0.75. With no
// match the result is 0, so a caller that needs a factor has to add its own base.
float UpgradeMgr::GetProfit(ProfitType type) const {
    float sum = 0;
    for (const auto& [currency, lines] : upgradeDic) {
        for (const auto& line : lines) {
            if (line->refUpgrade->ProfitType == type && line->IsUnLock()) sum += line->GetProfit();
        }
    }
    return sum;
}

int UpgradeMgr::GetCanUpgradeCount() const {
    int count = 0;
    for (const auto& [currency, lines] : upgradeDic) {
        for (const auto& line : lines) {
            if (line->IsUnLock() && line->CanUpgrade()) ++count;
        }
    }
    return count;
}

UpgradeInfo* UpgradeMgr::GetCanUpgradeLine() const {
    for (const UpgradeType type : {UpgradeType::Common, UpgradeType::Epic}) {
        for (UpgradeInfo* line : GetLines(type)) {
            if (line->IsUnLock() && line->CanUpgrade()) return line;
        }
    }
    return nullptr;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
    std::vector<UpgradeInfo*> lines = GetLines(type);
    // Epic lines are returned unfiltered.
    if (type == UpgradeType::Common) {
        std::erase_if(
            lines, [](const UpgradeInfo* line) { return !WorldMgr::Instance().IsListed(line->refUpgrade->WorldID); });
    }
    return lines;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetWorldList(int worldID) const {
    std::vector<UpgradeInfo*> lines = GetLines(UpgradeType::Common);
    std::erase_if(lines, [worldID](const UpgradeInfo* line) { return line->refUpgrade->WorldID != worldID; });
    return lines;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetLines(UpgradeType type) const {
    std::vector<UpgradeInfo*> result;
    // A type without rows has no entry, which gives an empty list.
    if (const auto* lines = upgradeDic.Find(type)) {
        for (const auto& line : *lines) result.push_back(line.get());
    }
    return result;
}
