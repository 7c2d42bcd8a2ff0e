#pragma once

#include "framework/core/singleton.h"

/// Writes large amounts with the suffixes of the units table: 1234567 reads "1.23M".
class AcNumMgr : public Singleton<AcNumMgr> {
public:
    /// Amounts of up to `unitCount` digits have no suffix, and one decimal with `getFloat`. Nor have negative ones.
    static std::string ACNum(double num, bool getFloat = false, int unitCount = 3);
    /// The same, always as a whole number.
    static std::string ACNumToRound(double num, int unitCount = 3);

    /// The suffix of 1000 to the power of `n`; empty when the table has none.
    static std::string GetUnit(int n);
    /// The suffix alone.
    static std::string GetNumToUnit(double num);
};
