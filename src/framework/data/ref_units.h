#pragma once

#include "framework/data/ref_table.h"

/// The suffix of one power of 1000; row 0 is for thousands.
class RefUnits : public RefTable<RefUnits> {
public:
    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        UnitsID = GetInt("UnitsID");
        Part = GetString("Part");
    }

    int UnitsID = 0;
    std::string Part;
};
