#pragma once

#include <memory>
#include <vector>

#include "economy/boosts/boost_info.h"
#include "economy/boosts/boost_timer.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"

/// The income multipliers bought in the shop.
class BoostMgr : public Singleton<BoostMgr> {
public:
    void Init();
    void m_Update();
    /// Notes when the player left, so that offline income knows how much of the absence was boosted. Also every few
    /// seconds of play, in case the game ends without leaving.
    void QuitGame();

    void AddBoost(int index, bool use, bool showTip);
    void AddTime(BoostType type, int64_t seconds);
    BoostInfo* GetInfo(int index) const;
    BoostTimer* GetTimer(BoostType type) const;

    /// Recomputes `totalMul`.
    void GetTotalMul();
    /// Multiplier -> seconds left when the player last left, the shortest first.
    OrderedMap<float, int64_t> GetUseTimeDic() const;

    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    float totalMul = 0;  // 1 while no boost runs, 0 before Init

private:
    void InitList();
};
