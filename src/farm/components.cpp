/*
 * Adds the farm's component types to the engine's registry in two calls, first the scene button
 * and the task game controllers, then the windows. The types are template arguments, so a new one
 * needs its header included here as well as its name in a list.
 */
#include "farm/components.h"

#include "engine/scene/registry.h"
#include "farm/scene/farm_reborn_button.h"
#include "farm/tasks/mini_game_chicken_ctrl.h"
#include "farm/tasks/mini_game_cow_ctrl.h"
#include "farm/tasks/mini_game_sheep_ctrl.h"
#include "farm/windows/farm_animal_up_window.h"
#include "farm/windows/farm_mini_game_window.h"
#include "farm/windows/farm_reward_window.h"
#include "farm/windows/farm_task_window.h"
#include "farm/windows/farm_upgrade_window.h"
#include "farm/windows/farm_window.h"
#include "farm/windows/farmer_upgrade_window.h"

void RegisterFarmComponents() {
    Registry::AddAll<FarmRebornButton, MiniGameChickenCtrl, MiniGameCowCtrl, MiniGameSheepCtrl>();
    Registry::AddAll<FarmWindow, FarmUpgradeWindow, FarmAnimalUpWindow, FarmerUpgradeWindow, FarmTaskWindow,
                     FarmRewardWindow, FarmMiniGameWindow>();
}
