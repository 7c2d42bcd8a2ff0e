/*
 * Turns one table line into a typed wheel segment, keyed by its Index column. RefBase::LoadByLine
 * must run first, because the lookups by column name are given no cells of their own.
 */
#pragma once

#include "framework/data/ref_table.h"
#include "framework/shared_enums.h"

/// A segment of the prize wheel.
class RefSpin : public RefTable<RefSpin> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        RewardType = GetEnum<::RewardType>("RewardType");
        Value = GetInt("Value");
        Probability = GetInt("Probability");
    }

    int Index = 0;
    ::RewardType RewardType{};
    int Value = 0;  // seconds of income, or diamonds
    int Probability = 0;
};
