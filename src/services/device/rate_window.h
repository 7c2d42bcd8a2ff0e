#pragma once

#include "framework/ui/base_window_wrapper.h"

/// Asks the player for a store rating.
class RateWindow : public BaseWindowWrapper<RateWindow> {
protected:
    void InitMsg() override;

private:
    void Answer(bool yes);
};
