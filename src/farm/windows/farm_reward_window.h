#pragma once

#include <functional>

#include "framework/ui/base_window_wrapper.h"

/// Pays for a finished task, once for each opening, whichever button is pressed.
class FarmRewardWindow : public BaseWindowWrapper<FarmRewardWindow> {
public:
    static void OpenWindow(std::function<void()> afterPaying);

private:
    static constexpr int adMul = 5;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnCollectClick() { Collect(1); }
    void OnADClick();
    void SuccessAD(int askedAtOpening);
    void Collect(int mul);

    Handle<Label> txtReward;
    Handle<Button> btnClose, btnCollect, btnAD;
    std::function<void()> action;
    int opening = 0;  // counts them, so that a late advertisement cannot pay for the next task
};
