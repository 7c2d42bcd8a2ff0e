#pragma once

#include <vector>

#include "windows/spin/spin_view.h"
#include "windows/spin/wheel_window.h"

/// The prize wheel. A coin prize leads on to the surge wheel, and every fifth turn to a draw of manager cards.
class SpinWindow : public WheelWindow<SpinWindow> {
private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void StartSpin() override;

    void RefreshList();
    void RefreshMgrCardFill();
    void Pay(const SpinInfo* prize);
    void ShowPrize(RewardType type, double amount);
    Routine Celebrate(RewardType type, double amount);

    std::vector<SpinView> viewList;
    Handle<Node> fillBg;
    Handle<Image> imgFill;
};
