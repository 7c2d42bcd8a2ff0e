/*
 * Loads a level in two steps: LoadlLevel fetches it and runs the layer check, then LoadForPlay
 * makes a second copy and sets up the targets on that copy alone.
 */
#include "egg_match/level/loading_manager.h"

#include "egg_match/level/scriptable_level_manager.h"

namespace egg_match {

std::optional<LevelData> LoadingManager::LoadForPlay(int currentLevel) {
    const std::optional<LevelData> stored = LoadlLevel(currentLevel);
    if (!stored) return std::nullopt;
    LevelData level = stored->DeepCopyForPlay(currentLevel);
    level.InitTargetObjects(true);
    return level;
}

std::optional<LevelData> LoadingManager::LoadlLevel(int currentLevel) {
    std::optional<LevelData> level = ScriptableLevelManager::LoadLevel(currentLevel);
    if (level) level->CheckLayers();
    return level;
}

}  // namespace egg_match
