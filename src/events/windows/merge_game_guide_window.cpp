/*
 * Points out a tap or a drag to the player. The two static openers store the kind of hint and its
 * coordinates in the one shared window, and OnPreOpen and OnOpen then act on them. A tap hint is
 * placed at once, while a drag hint is animated only after opening.
 */
#include "events/windows/merge_game_guide_window.h"

#include "engine/render/effects/trail.h"

void MergeGameGuideWindow::OpenWindowClick(Vec3 pos, Vec3 euler) {
    MergeGameGuideWindow& window = Instance();
    window.tipType = GuideTipType::Click;
    window.clickTr->SetPosition(pos);
    window.clickTr->SetEuler(euler);
    WindowMgr::OpenWindow<MergeGameGuideWindow>();
}

void MergeGameGuideWindow::OpenWindowDrag(Vec3 startPos, Vec3 targetPos) {
    MergeGameGuideWindow& window = Instance();
    window.tipType = GuideTipType::Drag;
    window.startPos = startPos;
    window.targetPos = targetPos;
    WindowMgr::OpenWindow<MergeGameGuideWindow>();
}

void MergeGameGuideWindow::InitCtrl() {
    dragTr = At("Root/Drag");
    clickTr = At("Root/Click");
    trail = dragTr->Get<Trail>("ControlTrail/InputProxy/trail");
}

void MergeGameGuideWindow::OnPreOpen() {
    clickTr->SetActive(tipType == GuideTipType::Click);
    dragTr->SetActive(tipType == GuideTipType::Drag);
    dragTr->SetLocalPosition(startPos);
}

void MergeGameGuideWindow::OnOpen() {
    node().SetAsFirstSibling();
    if (tipType != GuideTipType::Drag) return;
    // Runs until killed, which OnPreClose does; a click hint never gets this far and starts no
    // tween.
    tweener = Tween::LocalMove(*dragTr, targetPos, dragTime).SetLoops(Tween::forever);
    tweener.OnLoop(this, [this] {
        dragTr->SetLocalPosition(startPos);  // first, or the trail would draw the jump back
        trail->Clear();
    });
}
