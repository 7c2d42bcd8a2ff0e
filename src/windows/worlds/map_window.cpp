/*
 * Shows the worlds in a scrolling list. RefreshList fetches them and has the list redraw, and the
 * callback set in InitMsg fills a cell's content with a MapView. RefreshList runs before and after
 * opening, and again when a world is unlocked.
 */
#include "windows/worlds/map_window.h"

#include "economy/worlds/world_mgr.h"
#include "framework/core/send.h"
#include "framework/widgets/zt_ui_loop_list.h"
#include "windows/worlds/map_view.h"

void MapWindow::InitCtrl() {
    scrollRect = Get<ZTUILoopList>("Root/farms");
    cellList = At("Root/farms/group/list").Children();
    for (const Handle<Node>& cell : cellList) scrollRect->SetCell(*cell);
}

void MapWindow::OnOpen() {
    RefreshList();
    Send::SendMsg<SendType::ShowTopClose>(std::string("MapWindow"));
}

void MapWindow::InitMsg() {
    scrollRect->InitMsg([this](Node& cell, Node& content) { FillCell(cell, content); });
    Listen<SendType::WorldUnlock>(&MapWindow::RefreshList);
}

void MapWindow::ClearMsg() {
    scrollRect->ClearMsg();
}

void MapWindow::RefreshList() {
    worldList = WorldMgr::Instance().GetWorldList();
    scrollRect->Init();  // measures the view, which stretches with the screen
    scrollRect->RefreshList(true);
}

void MapWindow::FillCell(const Node& cell, Node& content) {
    const auto index = static_cast<std::size_t>(cell.SiblingIndex());
    // The cell's position picks the world: sibling index 2 shows worldList[2]. Cells past the end
    // of the list are left as they are.
    if (index < worldList.size()) content.GetOrAdd<MapView>().SetData(*worldList[index]);
}
