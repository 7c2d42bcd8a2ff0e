/*
 * Holds one boost row, keyed by `Index`: its timer type, multiplier, duration and icon.
 */
#pragma once

#include "framework/data/ref_table.h"

/// Each type has one timer.
enum class BoostType { Boost_x2 };

/// A boost item.
class RefBoost : public RefTable<RefBoost> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        // `::BoostType` is the enum; without the colons the name would mean the member being
        // assigned.
        BoostType = GetEnum<::BoostType>("BoostType");
        Multiple = GetFloat("Multiple");
        Time = GetInt("Time");
        IconStr = GetString("IconStr");
    }

    int Index = 0;
    ::BoostType BoostType{};
    float Multiple = 0;
    int Time = 0;  // seconds
    std::string IconStr;
};
