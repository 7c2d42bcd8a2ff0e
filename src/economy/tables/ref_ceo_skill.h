#pragma once

#include "framework/data/ref_table.h"

/// UpgradePrice1 is for floors 1 to 5 and UpgradePrice2 for the rest; FactorTime is the build time of a factory's
/// first floor and FloorTime that of the others.
enum class CEOSkillType { AwayTime, AwayProfit, UpgradePrice1, UpgradePrice2, Profits, FactorTime, FloorTime };

/// A skill of a chief executive.
class RefCEOSkill : public RefTable<RefCEOSkill> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
        Desc = GetString("Desc");
        Add = GetFloat("Add");
    }

    int Index = 0;
    ::CEOSkillType CEOSkillType{};
    std::string Desc;
    float Add = 0;  // per level: minutes for AwayTime, otherwise a fraction
};
