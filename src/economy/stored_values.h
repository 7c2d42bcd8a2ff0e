#pragma once

#include <cstdint>
#include <string>

/// Reads saved numbers so that a damaged one cannot break the game. The preference store has no type wide enough for
/// amounts and time stamps, so they are kept as decimal text.
class StoredValues {
public:
    /// The limit of a count that has none of its own: beyond all play, and far from overflowing.
    static constexpr int anyCount = 1'000'000;

    /// A level, count or id from 0 to `max`. One outside is reported and read as the nearest that can be.
    static int GetCount(const std::string& key, int max = anyCount, bool saveData = false, int missing = 0);
    /// The same for a factor or a weight.
    static float GetFactor(const std::string& key, float missing, float min, float max, bool saveData = false);

    /// A missing, damaged, negative or non-finite amount reads as 0.
    static double GetAmount(const std::string& key, bool saveData = false);
    static void SetAmount(const std::string& key, double amount);

    /// Unix seconds. A missing or damaged stamp reads as 0.
    static int64_t GetStamp(const std::string& key);
    static void SetStamp(const std::string& key, int64_t stamp);
};
