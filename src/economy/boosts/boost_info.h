#pragma once

#include <string>

#include "economy/tables/ref_boost.h"
#include "framework/save/zt_values.h"

/// One kind of boost item and how many of it the player owns.
class BoostInfo {
public:
    explicit BoostInfo(const RefBoost& row);

    int BoostBackpack() const { return m_boostBackpack.Value(); }
    void SetBoostBackpack(int value);
    void Add() { SetBoostBackpack(BoostBackpack() + 1); }
    void Use(int count);

    const RefBoost* refBoost;
    int index;

private:
    std::string GetKey() const;

    ZTInt m_boostBackpack;
};
