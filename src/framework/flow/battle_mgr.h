#pragma once

#include "framework/core/singleton.h"

/// The play mode: which part of the game the player is in.
enum class BattleState {
    Wait = 0,
    Game = 1,
    MergeGame = 2,
    Cowboy = 3,
    ParkourGame = 4,
    GoldEggFactory = 5,
    EggShot = 6,
    EggMatch = 7,
    Pause = 8,
    WaitRevive = 9,
    GameOver = 10,
};

/// Holds the play mode, and starts play.
class BattleMgr : public Singleton<BattleMgr> {
public:
    /// Makes sure that the play controller exists.
    void Init();
    /// Runs each time the main screen is entered.
    void StartBattle();
    void ChangeBattleState(BattleState newState) { state = newState; }

    BattleState state = BattleState::Wait;
};
