#pragma once

#include <memory>
#include <vector>

#include "economy/research/upgrade_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"

/// Every line of research, and the sums of their bonuses in the current world.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    void Init();
    void ResetAll();
    /// Wipes the Common lines of a factory's world.
    void Reset(int factoryID);
    void Reborn();

    float GetProfit(ProfitType type) const;
    int GetCanUpgradeCount() const;
    /// The first line that can be bought now, coin lines before diamond ones; none when nothing is affordable.
    UpgradeInfo* GetCanUpgradeLine() const;
    /// What the research window lists.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
    std::vector<UpgradeInfo*> GetWorldList(int worldID) const;

private:
    std::vector<UpgradeInfo*> GetLines(UpgradeType type) const;

    OrderedMap<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic;
};
