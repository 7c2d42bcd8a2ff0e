/*
 * Adds the dotted aim line and the mini-game's four windows to the engine's registry in a single
 * call; another component of this kind would need its type in the list.
 */
#include "minigames/egg_shot/components.h"

#include "engine/scene/registry.h"
#include "minigames/egg_shot/battle/trajectory_proxy.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_over_window.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"
#include "minigames/egg_shot/windows/farm_egg_shot_level_window.h"
#include "minigames/egg_shot/windows/farm_egg_shot_tip_window.h"

void RegisterEggShotComponents() {
    using namespace EggShot;
    Registry::AddAll<TrajectoryProxy, FarmEggShotLevelWindow, FarmEggShotGameWindow, FarmEggShotGameOverWindow,
                     FarmEggShotTipWindow>();
}
