/*
 * Checks the connection at intervals once more than one floor is unlocked, and opens the tip
 * window after enough offline results. Enough online results in a row end the watch for the life
 * of the object, because `Check`, which alone resets that count, is no longer called.
 */
#include "services/device/internet_detection_mgr.h"

#include "economy/factories/factory_mgr.h"
#include "framework/core/send.h"
#include "framework/ui/window_mgr.h"
#include "platform/device_service.h"
#include "platform/platform.h"
#include "services/device/connection_tip_window.h"

void InternetDetectionMgr::Init() {
    CheckEnable();
    Listen<SendType::FloorUnlock>(&InternetDetectionMgr::OnFloorUnlock);
}

void InternetDetectionMgr::OnDestroy() {
    StopListening();
}

void InternetDetectionMgr::CheckEnable() {
    inCheck = FactoryMgr::Instance().curUnlockFloorCount > 1;
}

void InternetDetectionMgr::OnFloorUnlock() {
    if (inCheck) return;
    FactoryMgr::Instance().CheckUnlockFloorCount();
    CheckEnable();
}

bool InternetDetectionMgr::HasInternet() {
    return platform::Device().IsNetworkReachable();
}

void InternetDetectionMgr::OnFrame() {
    // Time does not advance while the window is open, so a full interval follows its closing.
    if (!inCheck || linkCount >= maxLinkCount || WindowMgr::IsOpen<ConnectionTipWindow>()) return;
    curTime += Clock::Delta();
    if (curTime < checkTime) return;
    curTime = 0;
    Check();
}

void InternetDetectionMgr::Check() {
    if (HasInternet()) {
        Log::Info("【CheckInternet】: linkCount:{0}", ++linkCount);
        return;
    }
    // Only the online count restarts; offline, online, offline therefore still opens the window.
    linkCount = 0;
    Log::Info("【CheckInternet】: notLinkCount:{0}", ++notLinkCount);
    if (notLinkCount < maxNotLinkCount) return;
    notLinkCount = 0;
    WindowMgr::OpenWindow<ConnectionTipWindow>();
}
