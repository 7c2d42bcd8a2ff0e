#pragma once

#include <cstdint>
#include <string>

#include "framework/save/zt_values.h"

/// Reads and writes saved numbers by the rules of `ZTValue`, for keys that are read once and have no field of their
/// own. The preference store has no type wide enough for amounts and time stamps, so they are kept as decimal text.
class StoredValues {
public:
    static constexpr int anyCount = SaveRule::anyCount;

    /// A level, count or id from 0 to `max`. One outside is reported and read as the nearest that can be.
    static int GetCount(const std::string& key, int max = anyCount, bool saveData = false, int missing = 0) {
        return ZTInt(key, missing, SaveRule::Count(max, saveData)).Value();
    }
    /// The same for a factor or a weight.
    static float GetFactor(const std::string& key, float missing, float min, float max, bool saveData = false) {
        return ZTFloat(key, missing, SaveRule::Factor(min, max, saveData)).Value();
    }
    static void SetFactor(const std::string& key, float value) { ZTFloat::Save(key, value); }

    /// A missing, damaged, negative or non-finite amount reads as 0.
    static double GetAmount(const std::string& key, bool saveData = false) {
        return ZTDouble(key, "0", SaveRule::Amount(saveData)).Value();
    }
    static void SetAmount(const std::string& key, double amount) { ZTDouble::Save(key, amount, SaveRule::Amount()); }

    /// Unix seconds. A missing or damaged stamp reads as 0.
    static int64_t GetStamp(const std::string& key) { return ZTStamp(key, 0).Value(); }
    static void SetStamp(const std::string& key, int64_t stamp) { ZTStamp::Save(key, stamp); }
};
