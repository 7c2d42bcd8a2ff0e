#pragma once

#include "framework/data/ref_table.h"

/// A production line. Floors are numbered on through the factories, ten to each.
class RefFloor : public RefTable<RefFloor> {
public:
    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        FloorID = GetInt("FloorID");
        Factory = GetInt("Factory");
        GrindRate = GetInt("GrindRate");
        UnlockTime = static_cast<float>(GetInt("UnlockTime"));
        ProductID = GetInt("ProductID");
        NumFloor = GetInt("NumFloor");
    }

    static constexpr int floorsPerFactory = 10;
    static int FirstFloorID(int factoryID) { return (factoryID - 1) * floorsPerFactory + 1; }
    /// 1 to 10, from the bottom of its factory.
    int Position() const { return (FloorID - 1) % floorsPerFactory + 1; }

    int FloorID = 0;
    int Factory = 0;
    int GrindRate = 0;     // scales its level prices and the price of the floor above
    float UnlockTime = 0;  // whole minutes
    int ProductID = 0;
    int NumFloor = 0;  // its place on the new map's scale of values
};
