/*
 * Hands both window classes to Registry in one call; a further component needs its type added
 * here.
 */
#include "minigames/parkour/components.h"

#include "engine/scene/registry.h"
#include "minigames/parkour/parkour_game_complete_window.h"
#include "minigames/parkour/parkour_game_window.h"

void RegisterParkourComponents() {
    Registry::AddAll<ParkourGame::ParkourGameWindow, ParkourGame::ParkourGameCompleteWindow>();
}
