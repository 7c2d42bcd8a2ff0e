#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/factories/floor_info.h"
#include "economy/tables/ref_map.h"
#include "engine/core/ordered_map.h"
#include "framework/prelude.h"
#include "framework/save/zt_values.h"

/// One tower of ten floors, with the coins that it has earned and the player has not collected yet.
class FactoryInfo {
public:
    static constexpr const char* FACTORY_COIN_KEY = "Factory{0}_Coin";
    static constexpr const char* FACTORY_STEP_KEY = "Factory_{0}_Step";
    static constexpr const char* FACTORY_CONVEYOR_SKIN_ID = "FACTORY_{0}_CONVEYOR_SKIN_ID";
    static constexpr int maxFloorLv = 25;

    explicit FactoryInfo(int id);
    void InitFloor(const RefFloor& row);
    void ResetAll();
    void Reborn();
    void SaveData();
    void m_Update(float speedMul);

    FloorInfo* GetFloorInfo(int floorID) const;
    FloorInfo* GetFirstFloor() const;
    /// The highest open floor, or with `isUnlock` false the lowest locked one.
    FloorInfo* GetLastFloor(bool isUnlock) const;
    FloorInfo* GetCenterTimeLockFloor() const;
    /// How many floors are open below the first locked one.
    int CountOpenFloors() const;
    int GetProductTypeCount(AnimalType type) const;
    /// Brings a product number into the range of this factory's breeds, counting round from 1.
    int WrapProductID(int productID) const;
    int GetCanUpgradeCount() const;
    bool IsUnlock() const;
    bool IsCurFactor() const;
    bool IsFinished() const;
    std::string GetFactoryModelMap() const;

    double Coin() const { return m_coin.Value(); }
    void SetCoin(double value);
    /// In memory only: this runs for every product.
    void AddCoin(double gain);
    void CollectCoin();
    void OffTimeGain(int64_t offTime);

    void CheckSecondIncome();
    void RefreshData();
    void RefreshProfit();
    void RefreshMgrCard();
    void ResetMgrCard();
    void ReassignAll() { ResetMgrCard(); }

    /// A factory's saved step, for those who need it before the factories exist.
    static int ReadStep(int id);
    int FactoryStep() const { return m_factoryStep.Value(); }
    void SetFactoryStep(int value) { m_factoryStep.SetValue(value); }
    /// Counts on through game clears.
    int GetTotalStep() const;
    bool IsStepMax() const;
    /// The gold that the player must hold; the upgrade takes none of it.
    double GetStepUpgradeCost() const;
    bool CanStepUpgrade() const;
    void StepUpgrade();

    int ConveyorSkinID() const { return m_conveyorSkinID.Value(); }
    void SetConveyorSkinID(int value) { m_conveyorSkinID.SetValue(value); }
    /// Puts a skin on and tells the scene.
    void SetSkinID(int skinID);

    void UnlockAll();
    void MaxCurFactory();

    int factoryID;
    const RefMap* refMap;
    OrderedMap<int, std::unique_ptr<FloorInfo>> floorDic;
    double secondIncome = 0;
    int unlockCount = 0;

private:
    ZTDouble m_coin;
    ZTInt m_factoryStep, m_conveyorSkinID;
};
