#pragma once

#include <deque>

#include "farm/model/farm_ai_info.h"
#include "farm/model/farm_animal_info.h"
#include "farm/model/farm_decoration_info.h"

/// One farm: its pens, decorations and farmers, the pot that they fill, and the timer that offers tasks.
class FarmInfo {
public:
    explicit FarmInfo(int id);
    FarmInfo(const FarmInfo&) = delete;
    FarmInfo& operator=(const FarmInfo&) = delete;

    void InitAnimal(const RefFarmAnimal& row);
    void m_Update();
    void Reborn();
    void ResetAll();

    FarmAnimalInfo* GetAnimalInfo(AnimalType type) { return animalDic.Find(type); }
    FarmDecorationInfo* GetDecorationInfo(FarmDecorationType type) { return decorationDic.Find(type); }
    /// Counts from 0.
    FarmAIInfo* GetAIInfo(int index);

    /// True while the level is still below `lv`.
    bool CheckAnimalLv(AnimalType type, int lv) const { return animalDic.at(type).Lv() < lv; }
    bool CheckDecorationLv(FarmDecorationType type, int lv) const { return decorationDic.at(type).Lv.Value() < lv; }

    /// Whether anything can be bought now.
    bool CanUpgrade() const;
    /// How many farmers can be hired or upgraded now.
    int CanUpgradeCount() const;

    /// The cash of one cycle of every pen.
    double GetTotalIncome() const;
    /// Signed; the pot never goes below zero.
    void AddReward(double cash, double diamond);
    /// Takes the farm's diamond when one is due.
    bool CanGetDiamond();

    void RefreshTask(bool complete);
    AnimalType GetTaskType() const;

    const int farmID;
    std::deque<FarmAIInfo> aiInfoList;
    ZTDouble rewardCash, rewardDiamond;
    bool hasTask = false;

private:
    static constexpr int maxAICount = 3;
    static constexpr float newTaskTime = 300;        // seconds of the main game
    static constexpr float rewardDiamondTime = 120;  // likewise

    bool IsBuilt(AnimalType type) const;

    OrderedMap<AnimalType, FarmAnimalInfo> animalDic;
    OrderedMap<FarmDecorationType, FarmDecorationInfo> decorationDic;
    float curTaskTime = 0;
    float curDiamondTime = 0;
};
