#pragma once

#include "framework/core/scene_singleton.h"

namespace Zentra::Bundles::Internal {

/// Reports the first minutes of play since the game was installed.
class ZTSDKTime : public SceneSingleton<ZTSDKTime> {
public:
    static constexpr int earlyMinutes = 50;  // up to here, minutes are reported in more detail

    void OnStart() override;
    void OnFrame() override;

    int CountMinutes() const { return m_countMinutes; }
    int CountDayKey() const { return m_countDayKey; }

private:
    static constexpr int maxMinutes = 300;

    void SetCountMinutes(int minutes);
    void CountDays();

    int m_countMinutes = 0;
    int m_countDayKey = 0;  // days since the first start, until it first exceeds 0
    DateTime m_firstTime;   // a UTC date
    float countTime = 0;
};

}  // namespace Zentra::Bundles::Internal
