#pragma once

#include "framework/ui/base_window_wrapper.h"

// Banners for states that the game does not enter at present. They have no controls.

/// Shown in the state `Battle`.
class BattleWindow : public BaseWindowWrapper<BattleWindow> {};

/// Shown in the state `GameOver`.
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};

/// Says that play is paused; a tap closes it.
class PauseWindow : public BaseWindowWrapper<PauseWindow> {};
