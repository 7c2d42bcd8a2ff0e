#pragma once

#include "framework/ui/base_window_wrapper.h"

/// A band above everything that says progress is not being saved. `SaveNotice` opens and closes it; presses go
/// through it to the game.
class SaveFailWindow : public BaseWindowWrapper<SaveFailWindow> {};
