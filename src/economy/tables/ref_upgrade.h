#pragma once

#include "framework/data/ref_table.h"

/// Common research costs coins and is lost with a step or a reborn; Epic research costs diamonds and stays.
enum class UpgradeType { Common, Epic };

/// What a line of research raises. Efficiency and Revenue apply to a factory's three lowest floors only.
enum class ProfitType {
    ConveyorSpeed,
    ProductPrice,
    Efficiency,
    Revenue,
    AutoCollectTime,
    BoostTime,
    ResearchCost,
    GoldProduct,
    FreeCash
};

/// A line of research.
class RefUpgrade : public RefTable<RefUpgrade> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        WorldID = GetInt("WorldID");
        UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
        Name = GetString("Name");
        Icon = GetString("Icon");
        Desc = GetString("Desc");
        BaseCost = GetInt("BaseCost");
        Profit = GetFloat("Profit");
        ProfitType = GetEnum<::ProfitType>("ProfitType");
        Max = GetInt("Max");
        GrindRate = GetFloat("GrindRate");
    }

    int Index = 0;
    int WorldID = 0;  // 0 for every world
    ::UpgradeType UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0;  // per level: minutes for the two times, otherwise a fraction
    ::ProfitType ProfitType{};
    int Max = 0;
    float GrindRate = 0;
};
