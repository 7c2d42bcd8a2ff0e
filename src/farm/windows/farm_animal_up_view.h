#pragma once

#include "farm/windows/farm_upgrade_row.h"

class FarmAnimalUpgradeInfo;

/// The line of one of a pen's upgrade tracks.
class FarmAnimalUpView : public FarmUpgradeRow {
public:
    using FarmUpgradeRow::FarmUpgradeRow;
    void SetData(FarmAnimalUpgradeInfo& track);

private:
    void OnUpgradeClick() override;

    FarmAnimalUpgradeInfo* upgradeInfo = nullptr;
};
