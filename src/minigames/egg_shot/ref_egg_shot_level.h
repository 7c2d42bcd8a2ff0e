#pragma once

#include <vector>

#include "framework/data/ref_table.h"

namespace EggShot {

/// One battle of the map: its surroundings, its towers and the enemy.
class RefEggShotLevel : public RefTable<RefEggShotLevel> {
public:
    std::string GetFirstKeyName() const override { return "Level"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override;

    int Level = 0;
    int EnvID = 0;  // from 1
    int StageID = 0;

    std::vector<int> EnemyTeam;  // chicken kinds, in slot order
    int EnemyMaxLv = 0;
    float DifficultMul = 1;
};

}  // namespace EggShot
