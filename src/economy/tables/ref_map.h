#pragma once

#include "framework/data/ref_table.h"
#include "framework/shared_enums.h"

/// A factory and its animal.
class RefMap : public RefTable<RefMap> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        MapName = GetString("MapName");
        ShowZoo = GetBool("ShowZoo");
        AnimalType = GetEnum<::AnimalType>("AnimalType");
        AnimalTypeCount = GetInt("AnimalTypeCount");
    }

    int Index = 0;
    std::string MapName;  // its model on the old map
    bool ShowZoo = false;
    ::AnimalType AnimalType{};
    int AnimalTypeCount = 0;  // breeds that its floors cycle through
};
