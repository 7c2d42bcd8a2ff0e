#pragma once

#include "framework/data/ref_table.h"

enum class ManagerCardSkill {
    None,
    PriceUp,
    BigProduct,
    ProduceSpeedUp,
    AdjacentSpeedUp,
    AdjacentPriceUp,
    TransportSpeedUp,
    ReduceUpgradeCost,
    OfflineGainUp,
    CurFactoryUp,
    AllFactoryUp
};

/// A skill of a manager card; its values are fractions.
class RefManagerCardSkill : public RefTable<RefManagerCardSkill> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        Skill = GetEnum<ManagerCardSkill>("Skill");
        IconStr = GetString("IconStr");
        Value = GetFloat("Value");
        RarityMul = GetFloat("RarityMul");
        LvMul = GetFloat("LvMul");
        Desc = GetString("Desc");
    }

    int Index = 0;
    ManagerCardSkill Skill{};
    std::string IconStr;  // in "UI/skillIcon"
    float Value = 0;
    float RarityMul = 0;  // added for each rarity above Common
    float LvMul = 0;      // added for each level above 1
    std::string Desc;
};
