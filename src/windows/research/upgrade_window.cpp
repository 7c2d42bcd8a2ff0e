/*
 * Passes the chosen research type to two panels and binds, wires and refreshes both of them
 * together. OpenWindow leaves the wanted line and its type on the singleton before the window
 * opens, and OnPreOpen then reads them. Changes in gold redraw the common list, changes in
 * diamonds the epic one.
 */
#include "windows/research/upgrade_window.h"

#include "economy/research/upgrade_info.h"
#include "engine/ui/button.h"
#include "windows/research/upgrade_panel.h"

void UpgradeWindow::OpenWindow(const UpgradeInfo* line) {
    UpgradeWindow& window = Instance();
    window.lineToShow = line;
    if (line) window.upgradeType = line->refUpgrade->UpgradeType;
    WindowMgr::OpenWindow<UpgradeWindow>();
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    upgradeType = type;
    common->Show(type);
    epic->Show(type);
}

void UpgradeWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    btnClose = bg.Get<Button>("btnClose");
    common = bg.At("Common").GetOrAdd<UpgradePanel>();
    epic = bg.At("Epic").GetOrAdd<UpgradePanel>();
    common->InitCtrl(UpgradeType::Common, bg.Get<Button>("btnCommon"));
    epic->InitCtrl(UpgradeType::Epic, bg.Get<Button>("btnEpic"));
}

void UpgradeWindow::OnPreOpen() {
    ChangeUpgradeType(upgradeType);
    common->OnPreOpen();
    epic->OnPreOpen();
    // Comes after both panels' OnPreOpen, so the scroll is the last thing done to the list. A
    // Common line goes to `common`, a line of another type to `epic`.
    if (lineToShow) (lineToShow->refUpgrade->UpgradeType == UpgradeType::Common ? common : epic)->ScrollTo(*lineToShow);
    lineToShow = nullptr;
}

void UpgradeWindow::InitMsg() {
    common->InitMsg();
    epic->InitMsg();
    Listen(*btnClose, &UpgradeWindow::ClickAndClose);
    Listen<SendType::GoldChange>(&UpgradeWindow::RefreshCommon);
    Listen<SendType::DiamondChange>(&UpgradeWindow::RefreshEpic);
    Listen<SendType::ResearchRefresh>(&UpgradeWindow::RefreshCommon);
    // The same message has a second handler here, so a research change redraws both lists.
    Listen<SendType::ResearchRefresh>(&UpgradeWindow::RefreshEpic);
}

void UpgradeWindow::ClearMsg() {
    common->ClearMsg();
    epic->ClearMsg();
}

void UpgradeWindow::RefreshCommon() {
    common->RefreshList();
}

void UpgradeWindow::RefreshEpic() {
    epic->RefreshList();
}
