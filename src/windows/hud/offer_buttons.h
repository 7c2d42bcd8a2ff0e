#pragma once

#include "windows/hud/panels/hud_panel.h"

/// The buttons on the right that come and go: the running multiplier, a skin on offer, events and side games.
class OfferButtons : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnFrame() override;

private:
    void RefreshMultiple();
    void RefreshMergeBtn();
    void RefreshCowboyBtn();
    void ShowConveyorBtn(int skinID);
    void RefreshParkourBtn();
    void RefreshMatchBtn();

    Handle<Button> btnMultiple, btnConveyor, btnMerge, btnCowboy, btnParkour, btnMatch;
    Handle<Label> txtMultiple, txtMerge;
    Handle<Image> imgConveyor;
    float mergeLabelAge = 0;  // seconds
};
