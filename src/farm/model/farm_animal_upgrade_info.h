#pragma once

#include "farm/model/farm_types.h"
#include "framework/prelude.h"
#include "framework/save/zt_values.h"

class FarmAnimalInfo;

/// One of a pen's two upgrade tracks.
class FarmAnimalUpgradeInfo {
public:
    static std::string GetKey(int farmID, int animalID, FarmAnimalUpgradeType type);

    FarmAnimalUpgradeInfo(FarmAnimalInfo& pen, FarmAnimalUpgradeType track);
    /// Reads the level from the store again.
    void Reset();

    bool IsMax() const;
    /// In diamonds.
    double GetCost() const;
    /// Tests the balance only, not the top level.
    bool CanUpgrade() const;
    /// Pays without testing.
    void Upgrade(bool isFree);

    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetProfit() const;
    std::string GetIcon() const;

    FarmAnimalInfo& animalInfo;
    const FarmAnimalUpgradeType type;
    ZTInt Lv;

private:
    static constexpr int maxCount = 10;
    static constexpr float shownProfitPerLv = 0.1f;

    bool IsCount() const { return type == FarmAnimalUpgradeType::Count; }
};
