#pragma once

#include "economy/tips/tip_gift_info.h"
#include "framework/ui/tip_info_window.h"

/// A gift of cash, taken as it is or ten times over for an advertisement.
class TipGiftWindow : public TipInfoWindow<TipGiftWindow, TipGiftInfo> {
public:
    static void OpenWindow(TipInfo* tip) { OpenWith(dynamic_cast<TipGiftInfo*>(tip)); }

private:
    static constexpr float adMul = 10;
    static constexpr float plainDelay = 2;  // seconds before the plain button appears

    void InitCtrl() override;
    void InitMsg() override;
    void Refresh() override;
    void OnOKClick() override;
    void OnCloseClick() override { ClickAndClose(); }

    void OnADClick();
    void CollectReward(float mul);

    Handle<Label> txtDesc, txtRewardCount, txtADReward;
    Handle<Button> btnAD;
    double reward = 0;
    bool paid = false;
    RoutineHandle coDelay;
};
