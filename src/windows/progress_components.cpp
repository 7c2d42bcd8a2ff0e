/*
 * Hands twelve window types to the engine's Registry in a single function, which is why their
 * headers are included here together.
 */
#include "windows/progress_components.h"

#include "engine/scene/registry.h"
#include "windows/achievements/achievement_window.h"
#include "windows/factory/conveyor_window.h"
#include "windows/factory/reset_floor_window.h"
#include "windows/factory/upgrade_factory_window.h"
#include "windows/missions/mission_window.h"
#include "windows/reborn/reborn_window.h"
#include "windows/research/upgrade_window.h"
#include "windows/shop/free_gift_window.h"
#include "windows/shop/shop_window.h"
#include "windows/worlds/map_window.h"
#include "windows/worlds/new_world_window.h"
#include "windows/worlds/world_tip_window.h"

// A window joining this group needs its header above and its type in one of the lists; the three
// calls differ only in their types.
void RegisterProgressComponents() {
    Registry::AddAll<WorldTipWindow, NewWorldWindow, MapWindow, RebornWindow>();
    Registry::AddAll<UpgradeFactoryWindow, ConveyorWindow, ResetFloorWindow, UpgradeWindow>();
    Registry::AddAll<AchievementWindow, MissionWindow, ShopWindow, FreeGiftWindow>();
}
