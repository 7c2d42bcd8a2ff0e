#pragma once

#include "farm/model/farm_types.h"
#include "framework/save/zt_values.h"

class FarmInfo;

/// One kind of decoration. The road has a level for each of its pieces; the others are bought once.
class FarmDecorationInfo {
public:
    FarmDecorationInfo(const FarmInfo& farm, FarmDecorationType kind);

    /// Pays without testing.
    void LvUp(bool isFree);
    /// In diamonds.
    double GetCost() const;
    /// Tests the balance only, not the top level.
    bool CanUpgrade() const;
    bool IsMax() const;
    /// Whether the piece that appears at that level is not on offer.
    bool IsLock(int showLv) const;

    const FarmDecorationType type;
    ZTInt Lv;

private:
    const FarmInfo& farmInfo;
};
