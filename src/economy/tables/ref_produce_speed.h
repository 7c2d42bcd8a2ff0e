/*
 * Holds the production speed for one floor level, with the level itself, `Lv`, as the table's key
 * in place of an `Index`.
 */
#pragma once

#include "framework/data/ref_table.h"

/// How fast a floor of some level produces.
class RefProduceSpeed : public RefTable<RefProduceSpeed> {
public:
    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Lv = GetInt("Lv");
        Speed = GetFloat("Speed");
    }

    int Lv = 0;
    float Speed = 0;
};
