/*
 * Keeps a row for each entry of MissionMgr's curMissionList. A completed mission raises inAnim and
 * makes its row slide out; the end of that slide calls CheckAnim, which lowers the flag and
 * refills the rows.
 */
#include "windows/missions/mission_window.h"

#include "economy/missions/mission_mgr.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

void MissionWindow::CheckAnim() {
    inAnim = false;
    RefreshList();
}

void MissionWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    viewPrefab = At("Root/BG/missions/mission");
    // The prefab serves only as a template and stays hidden; SetData activates the clones.
    viewPrefab->SetActive(false);
}

void MissionWindow::InitMsg() {
    Listen(*btnClose, &MissionWindow::OnCloseClick);
    Listen<SendType::MissionValueChange>(&MissionWindow::OnValueChange);
    Listen<SendType::MissionComplete>(&MissionWindow::OnMissionComplete);
}

void MissionWindow::RefreshList() {
    const auto& slots = MissionMgr::Instance().curMissionList;
    // Rows are added but never removed, and spare ones are hidden. Held by unique_ptr, they keep
    // the addresses their buttons were given when the vector grows.
    while (viewList.size() < slots.size()) {
        viewList.push_back(std::make_unique<MissionView>(Scene::Clone(*viewPrefab, *viewPrefab->Parent())));
    }
    for (std::size_t i = 0; i < slots.size(); ++i) viewList[i]->SetData(*slots[i]);
    for (std::size_t i = slots.size(); i < viewList.size(); ++i) viewList[i]->ClearData();
}

void MissionWindow::OnValueChange() {
    for (const auto& view : viewList) view->Refresh();
}

void MissionWindow::OnMissionComplete(int index) {
    inAnim = true;
    for (const auto& view : viewList) view->CheckComplete(index);
}

void MissionWindow::OnCloseClick() {
    if (!inAnim) ClickAndClose();
}
