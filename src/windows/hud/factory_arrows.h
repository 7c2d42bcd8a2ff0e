#pragma once

#include "windows/hud/panels/hud_panel.h"

/// The arrows to the neighbouring factories and, at the ends of a world, to its portals.
class FactoryArrows : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    void RefreshChangeBtn();
    void RefreshNextWorldTip();
    void OnPreClick();
    void OnPortalClick(bool right);

    Handle<Button> btnNext, btnPre, btnNextPortal, btnPrePortal;
    Handle<Node> nextTip;
    int showProtalFactoryID = 0;  // where the portal in view would stand if it were a factory
};
