#pragma once

#include "framework/save/zt_values.h"

class FarmAnimalInfo;
class FarmInfo;

/// One farmer: level, price, and the work cycle that fills the farm's pot.
class FarmAIInfo {
public:
    static constexpr float perAddSpeed = 0.2f;

    FarmAIInfo(FarmInfo& farm, int number);
    void m_Update();

    bool IsHired() const { return Lv.Value() > 0; }
    bool IsMax() const { return Lv.Value() >= maxLv; }
    float GetSpeed() const { return 1 + perAddSpeed * static_cast<float>(Lv.Value() - 1); }
    /// In diamonds.
    double GetCost() const;
    bool CanUpgrade() const;
    /// The first level is the hire. Pays without testing.
    void Upgrade();

    /// Stays at 1 until the finished cycle is taken.
    float GetProgress() const;
    /// Stopping also forgets the progress.
    void InWork(FarmAnimalInfo* animalInfo, bool working);
    /// Takes the diamond of the last cycle, if it earned one.
    bool CanRewardDiamond();

    const int index;  // from 1
    ZTInt Lv;
    bool inWork = false;
    FarmAnimalInfo* curAnimalInfo = nullptr;

private:
    static constexpr int maxLv = 10;
    static constexpr int hireCostPerIndex = 10;
    static constexpr float workTime = 60;  // seconds at speed 1

    FarmInfo& farmInfo;
    float curTime = 0;
    bool canGetDiamond = false;
};
