#pragma once

#include "framework/ui/base_window_wrapper.h"

class FloorInfo;

/// Trades a floor's levels for its next prestige medal, for an advertisement.
class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    /// `action` runs after the reset.
    static void OpenWindow(FloorInfo* floorInfo, std::function<void()> action = {});

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnResetClick();

    Handle<Label> txtCurStage, txtNextStage, txtProfit;
    Handle<Image> imgIcon;
    Handle<Button> btnClose, btnReset;
    FloorInfo* floorInfo = nullptr;
    std::function<void()> action;
};
