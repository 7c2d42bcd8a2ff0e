#pragma once

#include <string>

#include "economy/tables/ref_boost.h"

/// One kind of boost item and how many of it the player owns.
class BoostInfo {
public:
    explicit BoostInfo(const RefBoost& row);

    int BoostBackpack() const { return m_boostBackpack; }
    void SetBoostBackpack(int value);
    void Add() { SetBoostBackpack(m_boostBackpack + 1); }
    void Use(int count);

    const RefBoost* refBoost;
    int index;

private:
    std::string GetKey() const;

    int m_boostBackpack;
};
