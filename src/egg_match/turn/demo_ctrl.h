#pragma once

#include "egg_match/turn/level_manager.h"

namespace egg_match {

/// Starts a level in a scene that has the board alone, without the rest of the game.
class DemoCtrl : public Component {
public:
    void OnCreate() override { LevelManager::InitScene(); }
    void OnStart() override { LevelManager::Instance->SetGameStatus(M3GameState::PrepareGame); }
};

}  // namespace egg_match
