#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "framework/prelude.h"
#include "framework/save/zt_values.h"
#include "minigames/gold_egg/gold_egg_floor_info.h"

namespace GoldEggFactory {

/// The side factory whose golden chickens fill a coin counter of their own, in every play mode.
class GoldEggFactoryMgr : public Singleton<GoldEggFactoryMgr> {
public:
    static constexpr int maxFloor = 5;
    static constexpr float gainMul = 0.02f;  // the share of the main income that one floor earns

    void Init();
    void Clear();
    void OnUpdate();
    /// Enters it from the farm, or goes back there.
    void StartGame(bool start);

    /// Whole coins. Collecting an unrounded amount may leave it a little below 0.
    double Coin() const { return m_coin; }
    void SetCoin(double value);
    void AddCoin(double value);
    /// Moves that much from the counter to the main cash.
    void Collect(double value);

    /// Unix seconds of the introduction or the last collect. Nothing is laid while it is 0.
    std::int64_t LastTime() const { return m_lastTime.Value(); }
    void SetLastTime(std::int64_t value) { m_lastTime.SetValue(value); }

    /// The next floor to buy, or null.
    GoldEggFloorInfo* GetLastFloor();
    GoldEggFloorInfo* GetFloorInfo(int floorID);

    std::map<int, GoldEggFloorInfo> floorDic;
    bool canShowBtn = false;

private:
    static constexpr int unlockFloors = 7;
    static constexpr int interstitialGap = 120;  // seconds since the last collect

    void InitMsg();
    void ClearMsg();
    void CheckUnlock();
    void FloorUnlock() { CheckUnlock(); }
    void OfflineTimeGain(std::int64_t seconds);

    // Kept by hand: a collect may leave it a little below 0, and it is written with every digit that reads it back,
    // neither of which a saved amount does.
    double m_coin = 0;
    ZTStamp m_lastTime;
};

}  // namespace GoldEggFactory
