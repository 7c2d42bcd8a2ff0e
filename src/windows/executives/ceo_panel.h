#pragma once

#include <deque>

#include "windows/executives/ceo_panel_btn_view.h"
#include "windows/hud/panels/column_panel.h"

/// The main screen's column of hired executives under the hiring button. It hides while farm buildings stand for them.
class CEOPanel : public ColumnPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;

private:
    void RefreshList();

    Handle<Button> btnCEO;
    Handle<Node> ceoBtnPrefab;
    std::deque<CEOPanelBtnView> viewList;
    int ceoCount = 0;  // as last laid out
};
