#pragma once

#include "economy/tables/ref_reborn.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

/// The prestige ladder: the player gives up every floor for diamonds and a lasting income multiplier.
class RebornMgr : public Singleton<RebornMgr> {
public:
    /// The values of GuideID.
    static constexpr int guideNone = 0;
    static constexpr int guideShown = 1;
    static constexpr int guideFollowed = 2;

    void Init();
    void ResetAll() { Init(); }
    void RefreshRef();
    /// Switched on, and the player stands in a world late enough.
    static bool IsEnable();

    int RebornCount() const { return m_rebornCount.Value(); }
    void SetRebornCount(int value) { m_rebornCount.SetValue(value); }
    int GuideID() const { return m_guideID.Value(); }
    void SetGuideID(int value) { m_guideID.SetValue(value); }

    bool IsMax() const { return nextRefReborn == nullptr; }
    bool CanReborn() const;
    void Reborn(bool isGuide);
    /// The reset itself, which a game clear shares.
    void SendRebornMsg();
    void CheckCanReborn(int floorID, int lv);

    float GetRebornProfit() const;
    /// The price factor that the ladder puts on a floor.
    float GetTargetFloorProfit(int targetFloor) const;

    const RefReborn* curRefReborn = nullptr;
    const RefReborn* nextRefReborn = nullptr;
    double rebornCost = 0;

private:
    void CountRebornCost();

    ZTInt m_rebornCount, m_guideID;  // read only with reborn on
};
