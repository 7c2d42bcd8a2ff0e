#pragma once

#include "engine/core/ordered_map.h"
#include "farm/model/farm_info.h"
#include "framework/core/singleton.h"

/// The farms of the table, and the switches that choose how they work.
class FarmMgr : public Singleton<FarmMgr> {
public:
    static constexpr int mainFarmID = 1;  // the one that the scene shows
    static constexpr int taskReward = 2;  // diamonds

    /// Farmers work the pens. Otherwise each pen fills a bar and is collected by hand.
    static bool IsNewFarmJsonEnable();
    static bool IsAnimalBuildingJsonEnable();
    /// Eggs, buckets or sheep that a task asks for.
    static int GetMiniGameTarget(AnimalType animalType);

    void Init();
    void Clear() { ClearMsg(); }
    void ResetAll();
    void m_Update();

    FarmInfo* GetFramInfo(int farmID = mainFarmID) { return farmDic.Find(farmID); }
    bool CanUnlockOrUpgrade();

private:
    void InitDic();
    void InitMsg();
    void ClearMsg();
    void RebornMsg();

    OrderedMap<int, FarmInfo> farmDic;
};
