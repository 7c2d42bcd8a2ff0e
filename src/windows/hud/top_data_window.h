#pragma once

#include "framework/shared_enums.h"
#include "framework/ui/base_window_wrapper.h"

/// The top bar: both balances, and the settings button or the way back from a page. It also draws flying currency and
/// the barn doors between the factory and the farm.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
public:
    /// Closes the doors, switches to the farm or back behind them, and opens them again.
    static void ShowFarm(bool show);
    /// Where its pills end on screen, y up: what stands above it is behind the bar. The top of the screen while it is
    /// closed. `withCorner` counts the settings or close button in the corner too, which reaches a little lower.
    static float LowerEdge(bool withCorner = false);

private:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshCurrency(); }
    void InitMsg() override;

    void RefreshCurrency();
    void ShowFlyCoin(CurrencyType type, Vec3 start, int count);
    void ShowTopClose(std::string windowName);
    void OnShowFarm(bool show);
    void ShowCloseBtn(bool show);
    Routine DelayShowFarm(bool show);

    void OnSettingClick();
    void OnCloseClick();

    Handle<Label> txtCurrency, txtDiamond;
    Handle<Node> coinPill, diamondPill, imgCoin, imgDiamond, imgClickMask;
    Handle<Button> btnAddMoney, btnAddDiamond, btnClose, btnSetting;
    Handle<Animator> animFarmMask;

    std::string closeWindowName;  // what the close button closes; empty when nothing asked for it
    bool isFarm = false;
    float animMaskTime = 0;  // seconds that the doors take, each way
    RoutineHandle coDelayShowFarm;
};
