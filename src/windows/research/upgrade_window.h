#pragma once

#include "economy/tables/ref_upgrade.h"
#include "framework/ui/base_window_wrapper.h"

class UpgradeInfo;
class UpgradePanel;

/// Research, on two tabs: lines paid in coins and lines paid in diamonds.
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
public:
    /// Opens on the tab of `line`, scrolled to it; without one, on the tab shown last.
    static void OpenWindow(const UpgradeInfo* line);
    void ChangeUpgradeType(UpgradeType type);

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshCommon();
    void RefreshEpic();

    Handle<Button> btnClose;
    Handle<UpgradePanel> common, epic;
    UpgradeType upgradeType = UpgradeType::Common;  // kept from one opening to the next
    const UpgradeInfo* lineToShow = nullptr;        // for this opening only
};
