/*
 * Fills a level's row and draws its enemy team while loading, so the order of the rows matters.
 */
#include "minigames/egg_shot/ref_egg_shot_level.h"

#include <cmath>

#include "minigames/egg_shot/egg_shot_mgr.h"

namespace EggShot {

void RefEggShotLevel::LoadByLine(const RefLine& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Level = GetInt("Level");
    EnvID = GetInt("EnvID");
    StageID = GetInt("StageID");
    EnemyTeam = EggShotMgr::Instance().GetEnemyTeam(Level, EnemyMaxLv);
    // Level 1 gives 1, level 4 gives 1.3, and level 5 starts again at 1.
    DifficultMul = std::fmod(static_cast<float>(Level - 1), EggShotMgr::levelOffset) * 0.1f + 1;
}

}  // namespace EggShot
