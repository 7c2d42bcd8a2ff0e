/*
 * Hands the component types of the egg match to the engine's registry, in lists grouped by area:
 * board and turn, pieces, effects, play screen with boosts, and windows. The types are passed as
 * template arguments, so each must be declared by a header above, and a misspelt one stops the
 * build.
 */
#include "egg_match/components.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/board/thriving_block.h"
#include "egg_match/boosts/boost_animation.h"
#include "egg_match/boosts/boost_ctrl.h"
#include "egg_match/boosts/boost_icon.h"
#include "egg_match/effects/bind_sorting_order.h"
#include "egg_match/effects/bomb_failed_animation.h"
#include "egg_match/effects/expl_around.h"
#include "egg_match/effects/follower.h"
#include "egg_match/effects/lightning.h"
#include "egg_match/effects/particle_sorting.h"
#include "egg_match/effects/splash_particles.h"
#include "egg_match/effects/teleport_director.h"
#include "egg_match/effects/trail_effect.h"
#include "egg_match/items/kinds/item_ingredient.h"
#include "egg_match/items/kinds/item_marmalade.h"
#include "egg_match/items/kinds/item_multicolor.h"
#include "egg_match/items/kinds/item_package.h"
#include "egg_match/items/kinds/item_simple.h"
#include "egg_match/items/kinds/item_spiral.h"
#include "egg_match/items/kinds/item_striped.h"
#include "egg_match/items/kinds/item_time_bomb.h"
#include "egg_match/items/kinds/marmalade_fly.h"
#include "egg_match/items/nested_color.h"
#include "egg_match/items/plus_five_bonus.h"
#include "egg_match/matching/ai.h"
#include "egg_match/matching/item_combine_behaviour.h"
#include "egg_match/screen/counter.h"
#include "egg_match/screen/match3_game_window.h"
#include "egg_match/screen/progress_bar_script.h"
#include "egg_match/screen/target_gui.h"
#include "egg_match/screen/target_gui_group.h"
#include "egg_match/targets/animate_items.h"
#include "egg_match/turn/demo_ctrl.h"
#include "egg_match/turn/destroying_pipeline.h"
#include "egg_match/turn/object_pooler.h"
#include "egg_match/windows/match3_game_complete_window.h"
#include "egg_match/windows/match3_game_info_window.h"
#include "egg_match/windows/match3_game_item_window.h"
#include "engine/scene/registry.h"

// The function is declared outside the namespace, so the using directive shortens the lists;
// inside the body, it ends with the function.
void RegisterEggMatchComponents() {
    using namespace egg_match;
    // LevelManager has no include line of its own here and arrives through another header, so
    // dropping an include that looks idle can break this list.
    Registry::AddAll<LevelManager, ObjectPooler, DestroyingPipeline, AI, DemoCtrl, FieldBoard, Square, ThrivingBlock>();
    Registry::AddAll<ItemSimple, ItemStriped, ItemPackage, ItemMulticolor, ItemMarmalade, MarmaladeFly, ItemIngredient,
                     ItemSpiral, itemTimeBomb, NestedColor, PlusFiveBonus>();
    // These two are added singly because each carries Nested::Data, an argument that the AddAll
    // calls don't take here. Moving one into a list would drop it.
    Registry::Add<IColorableComponent>(Nested::Data);
    Registry::Add<ItemCombineBehaviour>(Nested::Data);
    // Some of these read settings from their element in Load, such as "offset" in BindSortingOrder
    // and "duration" in ExplAround, so those keys must match the templates.
    Registry::AddAll<AnimateItems, BindSortingOrder, BombFailedAnimation, ExplAround, Follower, Lightning,
                     ParticleSorting, SplashParticles, TeleportDirector, TrailEffect>();
    Registry::AddAll<Match3GameWindow, Counter_, TargetGUI, TargetGUIGroup, ProgressBarScript, BoostCtrl, BoostIcon,
                     BoostAnimation>();
    Registry::AddAll<Match3GameCompleteWindow, Match3GameInfoWindow, Match3GameItemWindow>();
}
