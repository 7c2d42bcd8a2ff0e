/*
 * Records the new state, closes the windows of every state's group, then opens those of the new
 * state.
 */
#include "framework/flow/game_state_mgr.h"

#include "engine/core/enum_names.h"
#include "framework/flow/loading_window.h"
#include "framework/flow/state_windows.h"

void GameStateMgr::SwitchState(GameState state) {
    // Only logs: the switch still runs, leaving `preState` equal to `curState`.
    if (state == curState) Log::Error("The Same State, Please Check Code");
    // Both fields change before any window opens, so code run by the opening sees the new state.
    preState = std::exchange(curState, state);
    for (const GameState group : EnumValues<GameState>()) WindowMgr::CloseGroupWindow(static_cast<int>(group));

    switch (state) {
        case GameState::None: break;
        case GameState::Loading: WindowMgr::OpenWindow<LoadingWindow>(); break;
        case GameState::Main: EnterMain(); break;
        case GameState::Battle: WindowMgr::OpenWindow<BattleWindow>(); break;
        case GameState::GameOver: WindowMgr::OpenWindow<GameOverWindow>(); break;
        default: Log::Error("Undefined:{}", EnumName(state));
    }
}
