#pragma once

#include <optional>

#include "egg_match/level/level_data.h"

namespace egg_match {

/// Finds where a level is stored: in a file of its own, or else in the fallback list.
class ScriptableLevelManager {
public:
    static std::optional<LevelData> LoadLevel(int level);
};

}  // namespace egg_match
