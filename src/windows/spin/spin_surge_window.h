#pragma once

#include <vector>

#include "windows/spin/surge_spin_view.h"
#include "windows/spin/wheel_window.h"

/// A wheel of multipliers with one turn, which pays a prize again, that many times.
class SpinSurgeWindow : public WheelWindow<SpinSurgeWindow> {
public:
    static void OpenWindow(RewardType type, double amount);

    void OnFrame() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void StartSpin() override;

    void RefreshList();
    void CheckCurMul();
    void Pay(float mul);
    Routine ShineAndClose();

    std::vector<SurgeSpinView> viewList;
    Handle<Image> imgReward;
    Handle<Label> txtReward, txtMul;

    RewardType rewardType = RewardType::Coin;
    double reward = 0;
    int curIndex = 0;  // the template's label starts with this segment's text
    RoutineHandle coDelay;
};
