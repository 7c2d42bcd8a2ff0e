/*
 * Declares a window whose cards are refreshed from OnOpen, so on each opening rather than once at
 * setup. The handles to its buttons, list and group views are members and stay with it between
 * openings.
 */
#pragma once

#include "framework/ui/base_window_wrapper.h"
#include "windows/managers/manager_collect_group_view.h"

/// The album of all manager cards, by rarity.
class ManagerCollectWindow : public BaseWindowWrapper<ManagerCollectWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override { RefreshCards(); }
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshCards();
    void LoopListUpdate(const Node& cell, Node& view) const;
    void ShowInfo(bool show);

    Handle<Button> btnClose, btnInfo, btnInfoClose;
    Handle<ZTUILoopList> scrollRect;
    Handle<Node> infoWindow;
    std::vector<ManagerCollectGroupView> groupList;
};
