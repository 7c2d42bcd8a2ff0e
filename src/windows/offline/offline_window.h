#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Welcomes the player back with the income of the time away: once for free, twice for an advertisement, three times
/// for diamonds.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    /// Nothing without an income. A second opening replaces a reward that has not been taken.
    static void OpenWindow(std::int64_t offTime);

private:
    static constexpr int diamondCost = 50;

    void InitCtrl() override;
    void OnOpen() override;
    void InitMsg() override;

    void OnCloseClick();
    void OnADClick();
    void OnDiamondClick();
    /// Pays and closes; nothing once it has.
    void Collect(int mul);

    Handle<Button> btnClose, btnAD, btnDiamond;
    Handle<Label> txtCount, txtCost, txtDesc;
    double reward = 0;
};
