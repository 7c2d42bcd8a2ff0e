#pragma once

#include "framework/core/singleton.h"

/// The coarse states of the app. Their numbers are also the window groups that a switch closes.
enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

/// Switches the game state and the windows that belong to it.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;

private:
    static void EnterMain();  // in play_order.cpp
};
