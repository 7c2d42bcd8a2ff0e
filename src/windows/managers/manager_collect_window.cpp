/*
 * Shows the collection as a group for each rarity inside one loop list, with an info page that
 * opens separately. The groups keep the cells, while the list asks for a view to be filled through
 * LoopListUpdate, which passes the request on to the groups. Assignment and upgrade messages
 * refresh the list.
 */
#include "windows/managers/manager_collect_window.h"

#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/settings/sound_mgr.h"
#include "framework/widgets/zt_ui_loop_list.h"

void ManagerCollectWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    btnInfo = Get<Button>("Root/BG/btnInfo");
    btnInfoClose = Get<Button>("InfoWindow/bg/btnClose");
    scrollRect = Get<ZTUILoopList>("Root/BG/managerBG");
    scrollRect->Init();
    infoWindow = At("InfoWindow");
    infoWindow->SetActive(false);

    Node& groupViewPrefab = At("Root/BG/managerBG/layout/group");
    // The template stays hidden; each group's constructor shows its own clone.
    groupViewPrefab.SetActive(false);
    for (const ManagerCardRarity rarity : EnumValues<ManagerCardRarity>()) {
        groupList.emplace_back(Scene::Clone(groupViewPrefab, *groupViewPrefab.Parent()), rarity);
    }
}

void ManagerCollectWindow::OnPreOpen() {
    for (ManagerCollectGroupView& group : groupList) group.Refresh(*scrollRect);
}

void ManagerCollectWindow::InitMsg() {
    Listen(*btnClose, &ManagerCollectWindow::ClickAndClose);
    Listen(*btnInfo, [this] { ShowInfo(true); });
    Listen(*btnInfoClose, [this] { ShowInfo(false); });
    Listen<SendType::MgrCardAssignChange>(&ManagerCollectWindow::RefreshCards);
    Listen<SendType::MgrCardUpgrade>(&ManagerCollectWindow::RefreshCards);
    scrollRect->InitMsg([this](Node& cell, Node& view) { LoopListUpdate(cell, view); });
}

void ManagerCollectWindow::ClearMsg() {
    // Pairs with the list's own InitMsg call above.
    scrollRect->ClearMsg();
}

void ManagerCollectWindow::RefreshCards() {
    scrollRect->RefreshList(true);
}

void ManagerCollectWindow::LoopListUpdate(const Node& cell, Node& view) const {
    // Every group is asked, and the one that holds the cell fills the view.
    for (const ManagerCollectGroupView& group : groupList) group.RefreshCellData(cell, view);
}

void ManagerCollectWindow::ShowInfo(bool show) {
    SoundMgr::PlaySound("click");
    infoWindow->SetActive(show);
}
