#pragma once

#include <memory>
#include <vector>

#include "economy/achievements/achievement_data.h"

/// The goals of one world, and the income factor that the claimed ones add up to.
class AchievementInfo {
public:
    explicit AchievementInfo(int world) : worldID(world) {}

    void InitAchievement(const RefAchievement& row);
    void AddAchievement(AchievementType type, int productID, int value);
    void CheckProfit();
    void Skip();
    void SaveData();

    int worldID;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0;

private:
    float SumClaimedProfit() const;
};
