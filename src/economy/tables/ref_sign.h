#pragma once

#include "framework/data/ref_table.h"
#include "framework/shared_enums.h"

/// A day of sign-in rewards. The game ships no such table.
class RefSign : public RefTable<RefSign> {
public:
    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Day = GetInt("Day");
        RewardType = GetEnum<::RewardType>("RewardType");
        RewardNum = GetInt("RewardNum");
    }

    int Day = 0;
    ::RewardType RewardType{};
    int RewardNum = 0;
};
