#pragma once

#include "framework/core/scene_singleton.h"

/// The play controller: ticks the managers once a frame and watches the network.
class BattleCtrl : public SceneSingleton<BattleCtrl> {
public:
    void OnFrame() override;

    /// Does its work only the first time.
    void StartBattle();
    /// Opens or closes the connection tip, when the configuration asks for the check.
    void CheckInternet();
    static bool HasInternet();

private:
    static constexpr float maxCheckTime = 3;  // seconds between network checks

    // These are in play_order.cpp.
    static void FirstStart();
    static void UpdateMainGame();
    static void UpdateEveryMode();

    bool hasInit = false;
    bool isOpenTip = false;
    float curCheckTime = 0;
};
