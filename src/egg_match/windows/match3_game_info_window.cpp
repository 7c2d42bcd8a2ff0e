/*
 * Holds the level in Pause from just before the window opens until its close button sets Playing;
 * without a LevelManager it simply opens and closes.
 */
#include "egg_match/windows/match3_game_info_window.h"

#include "egg_match/turn/level_manager.h"
#include "engine/ui/button.h"

using namespace egg_match;

void Match3GameInfoWindow::OnPreOpen() {
    if (LevelManager::Instance) LevelManager::Instance->SetGameStatus(M3GameState::Pause);
}

void Match3GameInfoWindow::InitMsg() {
    Listen(Get<Button>("Root/BG/btnClose"), &Match3GameInfoWindow::OnCloseClick, false);
}

void Match3GameInfoWindow::OnCloseClick() {
    if (LevelManager::Instance) LevelManager::Instance->SetGameStatus(M3GameState::Playing);
    CloseWindow();
}
