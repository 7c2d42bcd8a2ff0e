#pragma once

#include "framework/ui/base_window_wrapper.h"

class WorldInfo;
class ZTUILoopList;

/// The page of all worlds, to buy and to travel to. The top bar closes it.
class MapWindow : public BaseWindowWrapper<MapWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshList();
    void FillCell(const Node& cell, Node& content);

    Handle<ZTUILoopList> scrollRect;
    std::vector<Handle<Node>> cellList;
    std::vector<WorldInfo*> worldList;
};
