/*
 * Lists the cards free to use and puts a tapped one on the line, or takes the line's own card off.
 * OpenWindow stores the line, RefreshList reads the cards for the list and for the line, and a
 * card view reports its tap through AssignMgrCard, which changes the line and refreshes again.
 */
#include "windows/managers/manager_assign_window.h"

#include "economy/cards/manager_card_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/ui/recycling_list.h"
#include "factory_scene/floors/floor_view.h"
#include "windows/managers/manager_card_view.h"
#include "windows/managers/manager_collect_window.h"
#include "windows/spin/spin_window.h"

void ManagerAssignWindow::OpenWindow(FloorView& floorView) {
    // Set before the window opens, because OnPreOpen already reads it.
    Instance().curFloor = floorView;
    WindowMgr::OpenWindow<ManagerAssignWindow>();
}

void ManagerAssignWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    btnAllMgr = Get<Button>("Root/BG/hire/btnAllManagers");
    btnGetMgr = Get<Button>("Root/BG/hire/btnGetManager");
    btnReassignManagers = Get<Button>("Root/BG/managerBG/btnReassignManagers");
    emptyTip = At("Root/BG/managerBG/emptyTip");
    curCardView = At("Root/BG/managerBG/manager").GetOrAdd<ManagerCardView>();
    circularScroll = Get<RecyclingList>("Root/BG/managerBG/managers");
    circularScroll->Init([this](Node& cell, int id) { ScrollCallBack(cell, id); });
}

void ManagerAssignWindow::OnOpen() {
    Send::SendMsg<SendType::ShowMgrCardGuide>(false);
}

template <class Window>
void ManagerAssignWindow::LeaveFor() {
    ClickAndClose();
    WindowMgr::OpenWindow<Window>();
}

void ManagerAssignWindow::InitMsg() {
    Listen(*btnClose, &ManagerAssignWindow::ClickAndClose);
    Listen(*btnAllMgr, &ManagerAssignWindow::LeaveFor<ManagerCollectWindow>);
    Listen(*btnGetMgr, &ManagerAssignWindow::LeaveFor<SpinWindow>);
    Listen(*btnReassignManagers, &ManagerAssignWindow::OnReassignClick);
}

void ManagerAssignWindow::RefreshList() {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    // Replaced before the count is set, since ScrollCallBack looks up its cards here.
    infoList = cards.CanUseCardList();
    circularScroll->SetCount(infoList.size());
    emptyTip->SetActive(infoList.empty());

    curMgrCard = curFloor ? cards.GetCardInfo(curFloor->floorInfo->MgrCardID()) : nullptr;
    if (curMgrCard) {
        curCardView->SetData(*curMgrCard);
    } else {
        curCardView->ClearData();
    }
}

void ManagerAssignWindow::ScrollCallBack(Node& cell, int id) const {
    // The list numbers its cells from 1, so cell 1 shows infoList[0].
    cell.GetOrAdd<ManagerCardView>().SetData(*infoList.at(id - 1));
}

void ManagerAssignWindow::AssignMgrCard(int mgrCardID) {
    if (!HasOpen()) return;
    // With card 7 on the line, a tap on 7 sends 0, which takes it off, and a tap on 9 sends 9.
    if (curMgrCard && curMgrCard->refCard->Index == mgrCardID) mgrCardID = 0;
    if (curFloor) {
        curFloor->floorInfo->AssignMgrCard(mgrCardID, true);
        curFloor->RefreshMgrCard();
    }
    // The free cards and the line's card may both have changed by now.
    RefreshList();
}

void ManagerAssignWindow::OnReassignClick() {
    SoundMgr::PlaySound("click");
    FactoryMgr::Instance().ReassignAll();
    RefreshList();
    Send::SendMsg<SendType::MgrCardCountChange>();
}
