#pragma once

#include "framework/ui/base_window_wrapper.h"

/// The rules of the egg match. The level stands still while they are open.
class Match3GameInfoWindow : public BaseWindowWrapper<Match3GameInfoWindow> {
private:
    void OnPreOpen() override;
    void InitMsg() override;
    void OnCloseClick();
};
