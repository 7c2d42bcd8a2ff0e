#pragma once

#include <functional>

#include "framework/ui/base_window_wrapper.h"

namespace EggShot {

/// Introduces the egg shot, once.
class FarmEggShotTipWindow : public BaseWindowWrapper<FarmEggShotTipWindow> {
public:
    /// `onClosed` runs when either button closes it.
    static void ShowWindow(std::function<void()> onClosed);

private:
    void InitCtrl() override;
    void InitMsg() override;
    void OnCloseClick();

    Handle<Button> btnClose, btnOK;
    std::function<void()> action;
};

}  // namespace EggShot
