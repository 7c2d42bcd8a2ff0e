#pragma once

#include "framework/data/ref_table.h"

/// A chief executive and the farm building that stands for it.
class RefCEO : public RefTable<RefCEO> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        Name = GetString("Name");
        Skills = GetString("Skills");
        Probability = GetInt("Probability");
        Cost = GetInt("Cost");
        Icon = GetString("Icon");
        Desc = GetString("Desc");
        BuildingID = GetInt("BuildingID");
        BuildingName = GetString("BuildingName");
    }

    int Index = 0;
    std::string Name;
    std::string Skills;  // RefCEOSkill indexes, separated by commas
    int Probability = 0;
    int Cost = 0;  // diamonds for level 2
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;
};
