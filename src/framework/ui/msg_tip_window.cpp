/*
 * Shows a toast and takes it down again: `OnFrame` adds up 1.5 s, triggers the closing clip and
 * starts `DelayClose`, which closes the window 0.5 s later, about 2 s in all.
 */
#include "framework/ui/msg_tip_window.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/time/co_delegator.h"
#include "framework/tools/util.h"
#include "framework/ui/window_info.h"

void MsgTipWindow::InitCtrl() {
    BG = At("imgBG");
    txtTitle = Get<Label>("imgBG/txtTitle");
    m_anim = Get<Animator>("imgBG");
    btnClose = Get<Button>("btnClose");
}

void MsgTipWindow::InitMsg() {
    Listen(*btnClose, &MsgTipWindow::OnCloseClick);
}

void MsgTipWindow::OnPreOpen() {
    curTime = 0;
}

void MsgTipWindow::OnOpen() {
    m_anim->Rebind();
    // A delay left over from an earlier showing would close this one too soon.
    CoDelegator::StopTask(coDelay);
}

void MsgTipWindow::OnFrame() {
    if (coDelay.Running()) return;
    curTime += Clock::Delta();
    if (curTime < closeTime) return;
    curTime = 0;
    m_anim->SetTrigger("Close");
    coDelay = CoDelegator::StartTask(DelayClose());
}

void MsgTipWindow::Show(std::string_view titleStr, bool hasMask, float offsetY, std::vector<FormatArg> objs) {
    Util::SetTextList(txtTitle, titleStr, std::move(objs));
    // Set before the window opens, because the flag is read during the opening; on a toast already
    // open it waits for the next one.
    GetWindowInfo().mask = hasMask;
    BG->SetAnchoredPosition({0, offsetY});
    btnClose->node().SetAnchoredPosition({0, offsetY});
    WindowMgr::OpenWindow<MsgTipWindow>();
}

void MsgTipWindow::OnCloseClick() {
    // Moves the timer to its end, so the next `OnFrame` starts the usual closing.
    if (!coDelay.Running()) curTime = closeTime;
}

Routine MsgTipWindow::DelayClose() {
    co_await Seconds(closeAnimTime);
    CloseWindow();
}
