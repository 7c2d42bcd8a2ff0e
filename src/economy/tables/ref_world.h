/*
 * Loads the worlds, keyed by Index, and ties factories to them by a range of ids.
 */
#pragma once

#include "framework/data/ref_table.h"

/// A world, which owns a run of factories.
class RefWorld : public RefTable<RefWorld> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        // The column is called MapName, unlike the field.
        WorldName = GetString("MapName");
        StartFactory = GetInt("StartFactory");
        EndFactory = GetInt("EndFactory");
        PortalName = GetString("PortalName");
        IconStr = GetString("IconStr");
    }

    // Both ends belong to the world: a run of 5 to 8 holds 5 and 8 but not 9.
    bool HasFactory(int factoryID) const { return StartFactory <= factoryID && factoryID <= EndFactory; }

    int Index = 0;
    std::string WorldName;
    int StartFactory = 0;
    int EndFactory = 0;
    std::string PortalName;
    std::string IconStr;
};
