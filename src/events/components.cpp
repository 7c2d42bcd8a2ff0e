/*
 * Hands the event window components to the registry in a single call, so a window type added to
 * this group has to be included here and named in the template arguments.
 */
#include "events/components.h"

#include "engine/scene/registry.h"
#include "events/lasso/screens/cowboy_golden_window.h"
#include "events/lasso/screens/cowboy_window.h"
#include "events/merge/hud/merge_game_window.h"
#include "events/windows/merge_game_complete_window.h"
#include "events/windows/merge_game_guide_window.h"
#include "events/windows/merge_game_info_window.h"
#include "events/windows/merge_game_new_window.h"

void RegisterEventComponents() {
    Registry::AddAll<MergeGameCompleteWindow, MergeGameGuideWindow, MergeGameInfoWindow, MergeGameNewWindow,
                     MergeGame::MergeGameWindow, Cowboy::CowboyWindow, Cowboy::CowboyGoldenWindow>();
}
