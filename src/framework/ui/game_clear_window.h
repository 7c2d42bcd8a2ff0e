#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Congratulates the player when every factory is complete.
class GameClearWindow : public BaseWindowWrapper<GameClearWindow> {
private:
    void InitCtrl() override;
    void InitMsg() override;

    Handle<Button> btnClose;
};
