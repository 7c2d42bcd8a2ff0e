/*
 * Lists the farmers in rows that are made once and then only refreshed. Opening the window and
 * each change in diamonds go through RefreshList.
 */
#include "farm/windows/farmer_upgrade_window.h"

#include "engine/ui/button.h"
#include "farm/model/farm_mgr.h"

void FarmerUpgradeWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    viewTemplate = At("Root/BG/managerBG/managers/layout/farmerUpgrade");
    viewTemplate->SetActive(false);
}

void FarmerUpgradeWindow::InitMsg() {
    Listen(*btnClose, &FarmerUpgradeWindow::ClickAndClose);
    Listen<SendType::DiamondChange>(&FarmerUpgradeWindow::RefreshList);
}

void FarmerUpgradeWindow::RefreshList() {
    auto& farmers = FarmMgr::Instance().GetFramInfo()->aiInfoList;
    // Starts at the first farmer without a row: with 3 rows and 5 farmers it adds rows for 3 and
    // 4.
    for (std::size_t i = viewList.size(); i < farmers.size(); ++i)
        viewList.emplace_back(*viewTemplate).SetData(farmers[i]);
    // New rows are included, as SetData sets only their picture.
    for (FarmAIUpgradeView& view : viewList) view.Refresh();
}
