/*
 * Declares a row that points at a farmer it doesn't own.
 */
#pragma once

#include "farm/windows/farm_upgrade_row.h"

class FarmAIInfo;

/// The line of one farmer.
class FarmAIUpgradeView : public FarmUpgradeRow {
public:
    using FarmUpgradeRow::FarmUpgradeRow;
    void SetData(FarmAIInfo& info);
    void Refresh();

private:
    void OnUpgradeClick() override;

    // Null until SetData; Refresh and clicks do nothing before that.
    FarmAIInfo* aiInfo = nullptr;
};
