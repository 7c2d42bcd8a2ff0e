#pragma once

#include "framework/data/ref_table.h"

/// A rung of the reborn ladder.
class RefReborn : public RefTable<RefReborn> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        TargetFloor = GetInt("TargetFloor");
        Profit = GetFloat("Profit");
        Reward = GetInt("Reward");
    }

    int Index = 0;
    int TargetFloor = 0;  // its price sets the rung's price
    float Profit = 0;     // the income factor on this rung, and the price factor from TargetFloor on
    int Reward = 0;       // diamonds
};
