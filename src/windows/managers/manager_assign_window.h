#pragma once

#include "framework/ui/base_window_wrapper.h"

namespace engine {
class RecyclingList;
}
class FloorView;
class ManagerCardInfo;
class ManagerCardView;

/// Chooses the manager of one line from those who are free.
class ManagerAssignWindow : public BaseWindowWrapper<ManagerAssignWindow> {
public:
    static void OpenWindow(FloorView& floorView);

    /// The line's own card is taken off instead.
    void AssignMgrCard(int mgrCardID);

private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void OnOpen() override;
    void InitMsg() override;

    void RefreshList();
    void ScrollCallBack(Node& cell, int id) const;
    void OnReassignClick();
    template <class Window>
    void LeaveFor();

    Handle<Button> btnClose, btnAllMgr, btnGetMgr, btnReassignManagers;
    Handle<ManagerCardView> curCardView;
    Handle<RecyclingList> circularScroll;
    Handle<Node> emptyTip;

    std::vector<ManagerCardInfo*> infoList;
    Handle<FloorView> curFloor;
    const ManagerCardInfo* curMgrCard = nullptr;
};
