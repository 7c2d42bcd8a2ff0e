#pragma once

#include <cstdint>

#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

/// Measures the time away and has the factories paid for it, at a reduced rate.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    static constexpr const char* OFFLINE_DATE_KEY = "OfflineDate";
    static constexpr int maxOffTime = 300;      // seconds, before the executives' bonus
    static constexpr int showWindowTime = 300;  // a shorter absence is paid silently
    static constexpr float rewardMul = 0.1f;

    void Init();
    /// The player leaves (true) or is back (false).
    void OnPause(bool pause);
    /// Stamps now as the time of leaving, and pays nothing: should the game end without a word, the next start counts
    /// as away only the time since.
    void StillRunning();

    int64_t OfflineDate() const { return m_offlineDate.Value(); }
    void SetOfflineDate(int64_t value) { m_offlineDate.SetValue(value); }

    /// The capped time away; negative when the clock went back.
    int64_t CountOffTime() const;
    float GetOffTimeRewardMul() const;
    /// `income` over `offTime`, with bought boosts applied for as long as they lasted.
    double CountBoostReward(double income, int64_t offTime) const;

private:
    ZTStamp m_offlineDate;
    bool hasInit = false;
};
