#pragma once

#include "farm/model/farm_animal_upgrade_info.h"
#include "farm/model/ref_farm_animal.h"
#include "framework/save/zt_values.h"

class FarmInfo;

/// One pen. Its income is pegged to the factories' at every purchase.
class FarmAnimalInfo {
public:
    static constexpr float collectMinute = 1;   // a production cycle
    static constexpr float buildingMinute = 5;  // the construction countdown

    FarmAnimalInfo(FarmInfo& farm, const RefFarmAnimal& row);
    FarmAnimalInfo(const FarmAnimalInfo&) = delete;
    FarmAnimalInfo& operator=(const FarmAnimalInfo&) = delete;

    void Reborn();
    void ResetAll() { InitData(); }

    int Lv() const { return lvUpgrade->Lv.Value(); }
    bool IsBuilt() const { return Lv() > 0; }
    /// The level of the `Count` track.
    int AnimalCount() const { return upgradeDic.at(FarmAnimalUpgradeType::Count).Lv.Value(); }
    FarmAnimalUpgradeInfo* GetUpgradeInfo(FarmAnimalUpgradeType type) { return upgradeDic.Find(type); }

    // These four are about the `Lv` track.
    bool IsMax() const { return lvUpgrade->IsMax(); }
    bool CanUpgrade() const { return lvUpgrade->CanUpgrade(); }
    double GetCost() const { return lvUpgrade->GetCost(); }
    /// The first level brings the first animal with it.
    void Upgrade(bool isFree);

    /// The player has a production line of this animal.
    bool CanUnlock() const;
    /// The road, or the pen before this one, is missing.
    bool IsLock() const;

    /// A second, as a whole number.
    double Income() const { return m_income.Value(); }
    void SetIncome(double value) { m_income.SetValue(RoundToEven(value)); }
    /// The cash of one production cycle.
    double GetIncome() const;
    /// What `GetIncome` would be if the pen were built now.
    double GetUnlockIncome() const;
    int GetDiamond() const { return 1; }

    /// When the cycle or the construction began, where pens are collected by hand; 0 for never.
    std::int64_t LastTime() const { return m_lastTime.Value(); }
    void SetLastTime(std::int64_t value) { m_lastTime.SetValue(value); }
    void ResetTime();
    float CheckProgress() const;
    void Collect(float progress);

    // The steps of a track's purchase.
    void CheckUpgrade(int lv);
    void CheckIncome();
    void SendUpgradeMsg() const;

    const RefFarmAnimal* refAnimal;
    OrderedMap<FarmAnimalUpgradeType, FarmAnimalUpgradeInfo> upgradeDic;

private:
    void InitData();
    /// Binds the income and the time stamp to their keys and reads them.
    void ReadSaved();
    std::string GetKey(std::string_view field) const;

    FarmInfo& farmInfo;
    FarmAnimalUpgradeInfo* lvUpgrade = nullptr;
    ZTDouble m_income;
    ZTStamp m_lastTime;
};
