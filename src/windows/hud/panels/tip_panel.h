/*
 * Holds the bubbles and sizes their column.
 */
#pragma once

#include <deque>

#include "windows/hud/panels/column_panel.h"
#include "windows/hud/panels/tip_btn_view.h"

/// The column of waiting tips: advice, headlines and gifts.
class TipPanel : public ColumnPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshHeight(); }
    void InitMsg() override;

    void RefreshHeight();

private:
    void ShowTip(TipInfo* tip);
    void RebornMsg();
    TipBtnView& GetTipView();

    Handle<Node> tipPrefab;
    // Bubbles register their own address with their button, and a deque leaves its elements in
    // place when it grows at the end.
    std::deque<TipBtnView> viewList;
};
