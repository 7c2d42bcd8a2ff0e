/*
 * Waits for a success message or the timeout, whichever comes first, and then shows the button.
 * Dismissing passes `isSuccess` to the callback of the latest ShowWindow. A success that arrives
 * after the timeout, while the window is still open, turns "Close" into "OK", and the callback
 * then gets true.
 */
#include "framework/cloud/wait_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"
#include "framework/ui/window_mgr.h"

void WaitWindow::ShowWindow(std::function<void(bool)> callback) {
    successCallBack = std::move(callback);
    WindowMgr::OpenWindow<WaitWindow>();
}

void WaitWindow::InitCtrl() {
    txtDesc = Get<Label>("BG/txtDesc");
    txtBtn = Get<Label>("BG/btnClose/Text");
    btnClose = Get<Button>("BG/btnClose");
}

void WaitWindow::OnPreOpen() {
    isSuccess = false;
    coDelay.Stop();
    btnClose->SetActive(false);
    At("BG/Tick").SetActive(false);
    At("BG/Dots").SetActive(true);
    // Already now, or the last request's success would show during the opening animation.
    Util::SetText(txtDesc, "Waiting...");
}

void WaitWindow::OnOpen() {
    // The answer may have come while the window was still opening.
    if (!isSuccess) coDelay = StartRoutine(WaitForTimeOut());
}

void WaitWindow::InitMsg() {
    Listen(*btnClose, &WaitWindow::OnClickClose);
    Listen<SendType::SaveCloudData>(&WaitWindow::OnSaveCloudData);
    Listen<SendType::LoadCloudData>(&WaitWindow::OnLoadCloudData);
}

Routine WaitWindow::WaitForTimeOut() {
    co_await Seconds(timeOut);
    ShowButton("Close");
}

void WaitWindow::ShowSuccess(const char* text) {
    isSuccess = true;
    // Otherwise the timeout could still fire and relabel the button "Close" after a success.
    coDelay.Stop();
    Util::SetText(txtDesc, text);
    At("BG/Tick").SetActive(true);
    ShowButton("OK");
}

void WaitWindow::ShowButton(const char* text) {
    Util::SetText(txtBtn, text);
    btnClose->SetActive(true);
    At("BG/Dots").SetActive(false);
}

void WaitWindow::OnClickClose() {
    // The callback is moved out before it runs, so a second click finds none and cannot repeat a
    // restore.
    if (const auto callback = std::exchange(successCallBack, {})) callback(isSuccess);
    CloseWindow();
}
