#pragma once

#include <optional>

#include "egg_match/level/level_data.h"

namespace egg_match {

/// Loads levels. Every operation gives nothing for a level that is not stored or has no board.
class LoadingManager {
public:
    /// A copy with its targets set up.
    static std::optional<LevelData> LoadForPlay(int currentLevel);
    /// A copy with every board in the layered form.
    static std::optional<LevelData> LoadlLevel(int currentLevel);
};

}  // namespace egg_match
