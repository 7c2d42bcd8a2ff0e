/*
 * Both buttons test the connection anew: online, either one closes the window; offline, the first
 * shows the tip and the second merely hides it, so the window stays open.
 */
#include "services/device/connection_tip_window.h"

#include "engine/ui/button.h"
#include "services/device/internet_detection_mgr.h"

void ConnectionTipWindow::InitMsg() {
    Listen(Get<Button>("btnTip"), &ConnectionTipWindow::OnClickTip);
    Listen(Get<Button>("Tip/bg/btnClose"), &ConnectionTipWindow::OnClickCloseTip);
}

void ConnectionTipWindow::OnClickTip() {
    if (InternetDetectionMgr::HasInternet()) {
        CloseWindow();
    } else {
        tip->SetActive(true);
    }
}

void ConnectionTipWindow::OnClickCloseTip() {
    tip->SetActive(false);
    if (InternetDetectionMgr::HasInternet()) CloseWindow();
}
