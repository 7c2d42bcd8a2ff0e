/*
 * Adds five seconds to the limit if the level is still being played, then shows the effect and
 * destroys its node in any state.
 */
#include "egg_match/items/plus_five_bonus.h"

#include "egg_match/effects/effects.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {

void PlusFiveBonus::Destroy() {
    constexpr int extraSeconds = 5;
    LevelManager& manager = *LevelManager::Instance;
    if (manager.gameStatus == M3GameState::Playing) manager.levelData.limit += extraSeconds;
    Effects::Show("Prefabs/Effects/PlusFiveGained", node().Position(), 1);
    node().Destroy();
}

}  // namespace egg_match
