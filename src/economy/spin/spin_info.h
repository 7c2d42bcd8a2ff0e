#pragma once

#include "economy/tables/ref_spin.h"

/// One segment of the prize wheel.
class SpinInfo {
public:
    explicit SpinInfo(const RefSpin& row) : refSpin(&row), rewardType(row.RewardType) {}

    /// A coin prize follows the present income.
    double GetRewardValue() const;
    /// Pays the prize.
    void GetReward() const;

    const RefSpin* refSpin;
    RewardType rewardType;
};
