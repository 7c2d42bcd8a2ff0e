/*
 * Feeds the upgrade lines of one type into a recycling list. OnPreOpen fetches the lines, and the
 * list's callback fills cells from them. A title click only asks UpgradeWindow to change the type;
 * Show then applies a type to this tab.
 */
#include "windows/research/upgrade_panel.h"

#include <algorithm>

#include "economy/research/upgrade_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "windows/research/upgrade_view.h"
#include "windows/research/upgrade_window.h"

void UpgradePanel::InitCtrl(UpgradeType type, Button& title) {
    upgradeType = type;
    btnTitle = title;
    BG = At("BG");
    circularScroll = Get<RecyclingList>("BG/panel");
    // Item ids start at 1, so id 1 reads infoList[0]. The callback reads the member when called,
    // and so sees the list fetched by the latest OnPreOpen.
    circularScroll->Init([this](Node& cell, int id) { cell.GetOrAdd<UpgradeView>().SetData(*infoList[id - 1]); });
}

void UpgradePanel::OnPreOpen() {
    infoList = UpgradeMgr::Instance().GetTypeList(upgradeType);
    // The count must match infoList, which the callback indexes without a check.
    circularScroll->SetCount(infoList.size());
    RefreshList();
}

void UpgradePanel::InitMsg() {
    Listen(*btnTitle, &UpgradePanel::OnTitleClick);
}

void UpgradePanel::Show(UpgradeType type) {
    BG->SetActive(type == upgradeType);
    btnTitle->At("on").SetActive(type == upgradeType);
}

void UpgradePanel::RefreshList() {
    circularScroll->Refill();
}

void UpgradePanel::ScrollTo(const UpgradeInfo& line) {
    // Lines are matched by address, and one from another tab is not found and scrolls nothing.
    const auto shown = std::ranges::find(infoList, &line);
    if (shown != infoList.end()) circularScroll->ScrollToItem(static_cast<int>(shown - infoList.begin()) + 1);
}

void UpgradePanel::OnTitleClick() {
    SoundMgr::PlaySound("click");
    UpgradeWindow::Instance().ChangeUpgradeType(upgradeType);
}
