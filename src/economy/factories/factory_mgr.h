#pragma once

#include <array>
#include <memory>
#include <vector>

#include "economy/factories/factory_info.h"
#include "economy/factories/factory_skin_info.h"
#include "economy/factories/fly_reward_type.h"
#include "framework/core/singleton.h"

/// Every factory of every world, their total income, and the timed bonuses and offers of the factory screen.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr const char* CUR_FACTORY_ID_KEY = "CurFactoryID";
    static constexpr const char* WORLD_LV_KEY = "WorldLv";
    static constexpr const char* NEXT_WORLD_TIP_KEY = "NextWorldTip";
    static constexpr const char* CAN_UNLOCK_SKIN_KEY = "CAN_UNLOCK_FACTORY_SKIN_ID";
    static constexpr const char* VERSION_1_4_8 = "Version_1_4_8";

    static constexpr std::array floorStepList{1, 5, 10, 15, 25};  // levels at which a floor changes its look
    static constexpr int maxFloorCount = RefFloor::floorsPerFactory;
    static constexpr int accStepCount = 12;
    static constexpr float maxCollectTime = 600;
    static constexpr float maxBoostTime = 300;
    static constexpr float boostMul = 3;
    static constexpr float newBalanceMul = 3;
    static constexpr int stepFactory = 3;  // factories that one step is worth
    static constexpr int stepMul = 30;     // floors that one step is worth
    static constexpr int maxFactoryUpgradeStep = 7;
    static constexpr int maxSkinCount = 5;
    static constexpr float maxSkinSaveTime = 180;

    FactoryMgr() { m_curFactoryID.Hold(1); }  // the first factory, until the save is read

    void Init();
    void InitData();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void ResetAll();
    void Reborn();
    void SaveData();
    void m_Update();

    int CurFactoryID() const { return m_curFactoryID.Value(); }
    void SetCurFactoryID(int value);
    FactoryInfo* GetInfo(int factoryID) const;
    FactoryInfo* GetCurInfo() const { return GetInfo(CurFactoryID()); }
    FloorInfo* GetFloorInfo(int floorID) const;
    /// The factory that an arrow leads to, or 0.
    int GetNextID(int curFactoryID, bool right) const;
    int GetWorldID(int factoryID) const;
    int GetProductTypeCount(AnimalType type) const;
    bool IsUnlockCount(int floorID) const;
    void CheckUnlockFloorCount();
    void AddUnlockCount() { ++curUnlockFloorCount; }
    void UnlockAll();

    void CheckSecondIncome();
    void RefreshData();
    void RefreshProfit();
    void TotalCollect();
    void OfflineTimeGain(int64_t offTime);

    void RefreshMgrCard();
    void ResetMgrCard();
    void ReassignAll() { ResetMgrCard(); }
    /// Moves every manager card of the current world one floor up.
    void ReSortMgrCard();

    static float GetGrindRate(const RefFloor* row);
    static double GetFloorUnlockCost(const RefFloor* row, const RefFloor* preFloor, int step);
    static double GetFloorUpgradeCost(const RefFloor* row, int step);
    /// The look that a level has earned, with the levels at which that look began and the next begins.
    static int GetStepLv(int lv, int& preLv, int& nextLv);
    static int GetStepLv(int lv);

    void OpenAutoCollect();
    void OpenBoost();
    /// Whole seconds left of a bonus.
    int GetTime(FlyRewardType type) const;

    int CanUnlockSkinID() const { return m_canUnlockSkinID.Value(); }
    void SetCanUnlockSkinID(int value) { m_canUnlockSkinID.SetValue(value); }
    FactorySkinInfo* GetSkinInfo(int index);
    FactorySkinInfo* GetCurSkinInfo() { return GetSkinInfo(CanUnlockSkinID()); }
    void CheckNextCanUnlockSkin();
    void ShowConveyorSkin();
    void UnlockSkin(FactorySkinInfo* skin);
    /// Whole seconds left of the skin offer; 0 without one.
    int GetSkinSaveTime() const;

    /// How often the game has been cleared.
    int WorldLv() const { return m_worldLv.Value(); }
    void SetWorldLv(int value);
    bool NextWorldTip() const { return m_nextWorldTip.Value(); }
    void SetNextWorldTip(bool value);
    void CheckAllComplete();
    void WorldLvUp();

    /// Converts a save from the time of one long row of factories.
    void RestoreNewVersion();

    OrderedMap<int, std::unique_ptr<FactoryInfo>> factoryDic;
    double secondIncome = 0;  // what rewards all over the game are multiples of
    int curUnlockFloorCount = 0;
    /// Set once this device's save has been converted.
    ZTBool version_restore;

    bool autoCollect = false;
    float collectTime = 0;
    float lastCollectTime = 0;
    float extraAutoTime = 0;

    bool boostOpen = false;
    float boostTime = 0;
    float extraBoostTime = 0;

    std::vector<FactorySkinInfo> skinInfoList;
    int curSaveSkinID = 0;  // the skin on offer, or 0
    float curSkinSaveTime = 0;

private:
    static constexpr float offsetCollectTime = 1;

    void InitDic();
    void WorldChange();
    void UpdateAutoCollect();
    void UpdateBoost();
    void SetBoostOpen(bool open);
    void UpdateSkinOffer();
    void EndSkinOffer();

    ZTInt m_curFactoryID, m_worldLv, m_canUnlockSkinID;
    ZTBool m_nextWorldTip;
};
