#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Unwraps the shop's free gift: a diamond and a minute of income.
class FreeGiftWindow : public BaseWindowWrapper<FreeGiftWindow> {
private:
    static constexpr double diamondReward = 1;
    static constexpr double incomeSeconds = 60;
    static constexpr int flyingCoins = 5;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnCollectClick();

    Handle<Label> txtDiamond, txtCash;
    Handle<Button> btnCollect;
    double cashReward = 0;
};
