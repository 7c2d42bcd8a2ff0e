#pragma once

#include "framework/data/ref_table.h"

enum class ManagerCardRarity { Common = 1, Rare, Epic, Legendary };

/// A manager card.
class RefManagerCard : public RefTable<RefManagerCard> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        Name = GetString("Name");
        IconStr = GetString("IconStr");
        Rarity = GetEnum<ManagerCardRarity>("Rarity");
        Skills = GetString("Skills");
        TargetCount = GetInt("TargetCount");
        SpinGet = GetInt("SpinGet");
        Prob = GetFloat("Prob");
    }

    int Index = 0;
    std::string Name;
    std::string IconStr;  // in "UI/charIcon"
    ManagerCardRarity Rarity{};
    std::string Skills;   // RefManagerCardSkill indexes, separated by commas
    int TargetCount = 0;  // n makes it the fixed award of the n-th card floor
    int SpinGet = 0;      // not 0 for a card that no floor awards
    float Prob = 0;
};
