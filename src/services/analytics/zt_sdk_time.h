#pragma once

#include "framework/core/scene_singleton.h"
#include "framework/save/zt_values.h"

namespace Zentra::Bundles::Internal {

/// Reports the first minutes of play since the game was installed.
class ZTSDKTime : public SceneSingleton<ZTSDKTime> {
public:
    static constexpr int earlyMinutes = 50;  // up to here, minutes are reported in more detail

    void OnStart() override;
    void OnFrame() override;

    int CountMinutes() const { return m_countMinutes.Value(); }
    int CountDayKey() const { return m_countDayKey.Value(); }

private:
    static constexpr int maxMinutes = 300;

    void SetCountMinutes(int minutes);
    void CountDays();

    ZTInt m_countMinutes;  // -1 before the first start
    ZTInt m_countDayKey;   // days since the first start, until it first exceeds 0
    ZTString m_firstTime;  // a UTC date
    float countTime = 0;
};

}  // namespace Zentra::Bundles::Internal
