#pragma once

#include "framework/core/scene_singleton.h"

/// A slow watchdog that tells a player with more than one floor when the device is offline.
class InternetDetectionMgr : public SceneSingleton<InternetDetectionMgr> {
public:
    void Init();
    void OnFrame() override;
    void OnDestroy() override;
    void CheckEnable();

    static bool HasInternet();

private:
    static constexpr float checkTime = 60;     // seconds
    static constexpr int maxNotLinkCount = 2;  // offline results, in a row or not, that open the window
    static constexpr int maxLinkCount = 5;     // online results in a row that end the watch

    void OnFloorUnlock();
    void Check();

    bool inCheck = false;
    float curTime = 0;
    int notLinkCount = 0;
    int linkCount = 0;
};
