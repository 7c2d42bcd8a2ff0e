#pragma once

#include "framework/ui/base_window_wrapper.h"

namespace Cowboy {

/// Pays a golden cow: once on closing, or three times over for an advertisement.
class CowboyGoldenWindow : public BaseWindowWrapper<CowboyGoldenWindow> {
private:
    static constexpr int rewardMul = 3;
    static constexpr int iconsPerReward = 5;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void OnADClick();
    void OnCloseClick();
    void Collect(int mul);

    Handle<Node> bg;
    double reward = 0;
};

}  // namespace Cowboy
