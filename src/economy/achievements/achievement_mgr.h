#pragma once

#include <memory>
#include <vector>

#include "economy/achievements/achievement_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"

/// The production goals of every world.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init();
    void InitMsg();
    void ClearMsg();
    void SaveData();

    void AddAchievement(AchievementType type, int productID, int value, int worldID);
    /// Gives up the open goals of all earlier worlds.
    void Skip(int worldID);

    AchievementInfo* GetInfo(int worldID) const;
    float GetProfit(int worldID) const;
    /// What the achievement window lists.
    std::vector<AchievementData*> GetDataList() const;
    int GetCanCompleteCount() const;

    OrderedMap<int, std::unique_ptr<AchievementInfo>> infoDic;

private:
    void InitDic();
};
