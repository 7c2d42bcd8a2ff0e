/*
 * Shows a button that sends the camera to the last locked floor while a line or a factory step can
 * be bought. Gold, floor and factory messages trigger a refresh, and so does a change in the
 * camera's position, which is polled each frame.
 */
#include "windows/hud/new_line_button.h"

#include "economy/factories/factory_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_ctrl.h"
#include "framework/core/send.h"
#include "framework/tools/util.h"

void NewLineButton::InitCtrl() {
    btnNewFloor = Get<Button>("Root/Top/btnNewFloor");
    txtNewFloor = btnNewFloor->Get<Label>("Text");
}

void NewLineButton::InitMsg() {
    Wire(*btnNewFloor, [] { Send::SendMsg<SendType::CameraToLastLockFloor>(); });
    Listen<SendType::FloorUnlock>(&NewLineButton::RefreshNewFloorTip);
    Listen<SendType::FactoryChange>(&NewLineButton::RefreshNewFloorTip);
    Listen<SendType::GoldChange>(&NewLineButton::RefreshNewFloorTip);
}

void NewLineButton::OnFrame() {
    // The refresh stores the new camera state, so it runs once per change and not on every frame.
    if (CameraCtrl::Instance().ClosestLast() != cameraClosest) RefreshNewFloorTip();
}

void NewLineButton::RefreshNewFloorTip() {
    bool stepUp = false;
    const bool canShowNewTip = CheckLastLockCanUnlock(stepUp);
    cameraClosest = CameraCtrl::Instance().ClosestLast();
    btnNewFloor->SetActive(canShowNewTip && !cameraClosest && !FactoryCtrl::inPortal);
    // The label is written only when the wording changes. `showStepUp` starts as false, so the
    // text from the layout stays until a step is first on offer.
    if (stepUp == showStepUp) return;
    showStepUp = stepUp;
    Util::SetText(txtNewFloor, stepUp ? "Upgrade Factory" : "New Line");
}

bool NewLineButton::CheckLastLockCanUnlock(bool& stepUp) {
    stepUp = false;
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurInfo();
    if (!factory) return false;
    const FloorInfo* locked = factory->GetLastFloor(false);
    // A line that can be unlocked wins over a factory step. A start time above 0 rules the line
    // out, and the step is then considered instead.
    if (locked && locked->CanUnlock() && locked->StartUnlockTime() <= 0) return true;
    stepUp = factory->IsFinished() && factory->CanStepUpgrade() && !factory->IsStepMax();
    return stepUp;
}
