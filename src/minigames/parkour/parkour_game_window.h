#pragma once

#include "framework/ui/base_window_wrapper.h"

namespace ParkourGame {

/// What lies over the run: the way out, and the hint to tap.
class ParkourGameWindow : public BaseWindowWrapper<ParkourGameWindow> {
public:
    void OnFrame() override;

private:
    void InitCtrl() override;
    void OnPreOpen() override { PGRetry(); }
    void InitMsg() override;

    void PGRetry();
    void OnCloseClick();

    Handle<Button> btnClose;
    Handle<Node> txtTap;
};

}  // namespace ParkourGame
