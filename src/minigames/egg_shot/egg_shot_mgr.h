#pragma once

#include <vector>

#include "engine/core/random.h"
#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "framework/save/zt_values.h"

namespace EggShot {

/// The player's progress through the egg-shot battles, and every number of their balance.
class EggShotMgr : public Singleton<EggShotMgr> {
public:
    static constexpr const char* EGGSHOT_LV_KEY = "EggShotLv";
    static constexpr int maxPlayer = 5;
    static constexpr float levelOffset = 4;  // levels for each step of the enemy's level

    void Init();
    void Clear() { ClearMsg(); }
    /// Enters the map from the farm, or goes back there.
    void StartGame(bool start);

    /// Levels won; -1 before the introduction.
    int Lv() const { return m_lv.Value(); }
    void SetLv(int value) { m_lv.SetValue(value); }
    void ConfirmIntroduction();
    void CompleteLevel();

    /// In diamonds.
    static double GetBattleCost(int lv);
    static double GetTotalReward();
    /// Of a tower whose strongest chicken has that level.
    static double GetHP(int lv);
    static double GetPower(int lv);

    /// Five chicken kinds, the best last.
    static std::vector<int> GetPlayerTeam(int& maxLv);
    /// Draws from a fixed sequence, so it is asked once for each level, in order.
    std::vector<int> GetEnemyTeam(int level, int& maxLv);

    bool canShowBtn = false;

private:
    static constexpr int unlockFloors = 5;
    static constexpr float countOffset = 12.5f;  // levels for each further enemy
    static constexpr int maxRewardTime = 300;    // seconds
    static constexpr float maxRewardMul = 0.1f;

    void InitMsg();
    void ClearMsg();
    void CheckUnlock();
    void FloorUnlock() { CheckUnlock(); }
    void TrackLevel() const;

    ZTInt m_lv{-1};
    RandomSource randomSeed{123456};
};

}  // namespace EggShot
