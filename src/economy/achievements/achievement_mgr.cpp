/*
 * Groups the goals of the achievement table by world and passes calls on to the right group.
 * Production arrives as messages between InitMsg and ClearMsg; the windows read the goals and the
 * profit back through the getters. A world without goals is no error: its products are dropped and
 * its profit is 0.
 */
#include "economy/achievements/achievement_mgr.h"

#include <algorithm>

#include "economy/worlds/world_mgr.h"
#include "framework/core/send.h"

void AchievementMgr::Init() {
    InitDic();
    InitMsg();
}

// Rows are appended, so a second run would add every goal again.
void AchievementMgr::InitDic() {
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        // The lookup makes an empty entry for a new world, and the reference lets the next line
        // fill it in place.
        auto& world = infoDic[row.WorldID];
        if (!world) world = std::make_unique<AchievementInfo>(row.WorldID);
        world->InitAchievement(row);
    }
}

void AchievementMgr::InitMsg() {
    Listen<SendType::AddAchievement>(&AchievementMgr::AddAchievement);
}

void AchievementMgr::ClearMsg() {
    StopListening();
}

void AchievementMgr::SaveData() {
    for (const auto& [id, world] : infoDic) world->SaveData();
}

void AchievementMgr::AddAchievement(AchievementType type, int productID, int value, int worldID) {
    if (AchievementInfo* world = GetInfo(worldID)) world->AddAchievement(type, productID, value);
}

void AchievementMgr::Skip(int worldID) {
    for (const auto& [id, world] : infoDic) {
        // The given world itself keeps its goals: Skip(3) closes those of worlds 1 and 2.
        if (id < worldID) world->Skip();
    }
}

AchievementInfo* AchievementMgr::GetInfo(int worldID) const {
    const auto* found = infoDic.Find(worldID);
    return found ? found->get() : nullptr;
}

float AchievementMgr::GetProfit(int worldID) const {
    const AchievementInfo* world = GetInfo(worldID);
    return world ? world->TotalProfit : 0;
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    std::vector<AchievementData*> goals;
    for (const auto& [id, world] : infoDic) {
        if (!WorldMgr::Instance().IsListed(id)) continue;
        for (const auto& goal : world->dataList) goals.push_back(goal.get());
    }
    return goals;
}

// Counts the current world only, unlike GetDataList, which covers every listed world.
int AchievementMgr::GetCanCompleteCount() const {
    const AchievementInfo* world = GetInfo(WorldMgr::Instance().CurWorldID());
    return world ? static_cast<int>(std::ranges::count_if(world->dataList, &AchievementData::CanComplete)) : 0;
}
