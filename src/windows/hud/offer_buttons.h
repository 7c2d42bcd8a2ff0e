#pragma once

#include "windows/hud/panels/hud_panel.h"

/// The buttons on the right that come and go: the running multiplier, a skin on offer, events and side games.
class OfferButtons : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    void RefreshMultiple();
    void ShowConveyorBtn(int skinID);
    void RefreshParkourBtn();
    void RefreshMatchBtn();

    Handle<Button> btnMultiple, btnConveyor, btnMerge, btnCowboy, btnParkour, btnMatch;
    Handle<Label> txtMultiple;
    Handle<Image> imgConveyor;
};
