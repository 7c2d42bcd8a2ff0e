#pragma once

#include <cstdint>
#include <string>

/// The preference store has no type wide enough for amounts and time stamps, so they are kept as decimal text.
class StoredValues {
public:
    /// A missing, damaged, negative or non-finite amount reads as 0.
    static double GetAmount(const std::string& key, bool saveData = false);
    static void SetAmount(const std::string& key, double amount);

    /// Unix seconds. A missing or damaged stamp reads as 0.
    static int64_t GetStamp(const std::string& key);
    static void SetStamp(const std::string& key, int64_t stamp);
};
