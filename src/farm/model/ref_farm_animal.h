#pragma once

#include "framework/data/ref_table.h"
#include "framework/shared_enums.h"

/// One pen of a farm.
class RefFarmAnimal : public RefTable<RefFarmAnimal> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        FarmID = GetInt("FarmID");
        GrindRate = GetFloat("GrindRate");
        AnimalType = GetEnum<::AnimalType>("AnimalType");
        MaxLv = GetInt("MaxLv");
        IconStr = GetString("IconStr");
        Desc = GetString("Desc");
    }

    int Index = 0;  // part of the pen's save keys
    int FarmID = 0;
    float GrindRate = 0;  // half the first price of either track, in diamonds
    ::AnimalType AnimalType{};
    int MaxLv = 0;
    std::string IconStr;
    std::string Desc;
};
