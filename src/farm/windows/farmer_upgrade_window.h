/*
 * Declares the farmers' window, whose rows outlast a closing and are used again.
 */
#pragma once

#include <deque>

#include "farm/windows/farm_ai_upgrade_view.h"
#include "framework/ui/base_window_wrapper.h"

/// The farmers, to hire and to upgrade.
class FarmerUpgradeWindow : public BaseWindowWrapper<FarmerUpgradeWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;
    void RefreshList();

    Handle<Button> btnClose;
    Handle<Node> viewTemplate;
    // Row i belongs to farmer i. Growing at the end keeps the rows' addresses valid for their
    // click listeners.
    std::deque<FarmAIUpgradeView> viewList;
};
