#pragma once

#include "framework/data/base_ref_data_mgr.h"

/// Loads the game's tables at start-up. The list of them is in flow/table_order.cpp.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    /// The tables that are needed from the first frame.
    static void InitBasic();
    /// Every other table, one after the other.
    static Routine Init();
    /// The tables of optional features that are switched on by now and not loaded yet.
    static void LoadOptional();
};
