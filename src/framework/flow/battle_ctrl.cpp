/*
 * Ticks the managers each frame and, every few seconds, matches the connection tip to the state of
 * the network.
 */
#include "framework/flow/battle_ctrl.h"

#include "framework/config/json_mgr.h"
#include "framework/flow/battle_mgr.h"
#include "framework/ui/window_mgr.h"
#include "platform/device_service.h"
#include "platform/platform.h"

void BattleCtrl::OnFrame() {
    if (BattleMgr::Instance().state == BattleState::Game) UpdateMainGame();
    UpdateEveryMode();

    curCheckTime += Clock::Delta();
    if (curCheckTime < maxCheckTime) return;
    // The overshoot is dropped, so checks are at least 3 seconds apart on this clock.
    curCheckTime = 0;
    CheckInternet();
}

void BattleCtrl::StartBattle() {
    // The flag is set before `FirstStart` runs, so a nested call would not start twice.
    if (!std::exchange(hasInit, true)) FirstStart();
}

void BattleCtrl::CheckInternet() {
    if (!JsonMgr::Instance().jsonInfo.check_internet) return;
    const bool offline = !HasInternet();
    // Acts only on a change, so a lasting outage opens the tip once.
    if (offline == isOpenTip) return;
    isOpenTip = offline;
    if (offline) {
        WindowMgr::OpenWindow("ConnectionTipWindow");
    } else {
        WindowMgr::CloseWindow("ConnectionTipWindow");
    }
}

bool BattleCtrl::HasInternet() {
    return platform::Device().IsNetworkReachable();
}
