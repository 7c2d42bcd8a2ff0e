/*
 * Keeps five segments in a ring: each frame all of them move, then one that has run a whole length
 * past the origin is cleared and laid beyond the farthest. StartGame lays the first five,
 * ResetLevelView the later ones. Once the finish is laid, cleared views stay empty.
 */
#include "minigames/parkour/level_proxy.h"

#include "engine/render/effects/particle_system.h"
#include "framework/tools/tool_mgr.h"

namespace ParkourGame {

void LevelProxy::StartGame(bool start) {
    finalLevel = nullptr;
    if (!start) return Clear();

    for (int i = 0; i < maxShowLevelCount; ++i) {
        if (i == std::ssize(viewList)) viewList.emplace_back(*this);
        viewList[i].SetDistance(levelOffsetZ * static_cast<float>(i), i == 0 ? LevelView::startLv : GetRandomLv());
    }
    curCount = maxShowLevelCount;
}

void LevelProxy::Retry() {
    // SetDistance leaves a segment that is still held in place, so the old ones have to go first.
    Clear();
    StartGame(true);
}

void LevelProxy::Clear() {
    for (LevelView& view : viewList) view.Clear();
}

void LevelProxy::OnUpdate() {
    // All move before any is laid anew, or a gap of one frame's travel would open.
    for (LevelView& view : viewList) view.OnUpdate();
    for (LevelView& view : viewList) {
        if (view.curDis <= -levelOffsetZ) ResetLevelView(view);
    }
}

void LevelProxy::ResetLevelView(LevelView& view) {
    view.Clear();
    float farthest = 0;
    for (const LevelView& other : viewList) farthest = std::max(farthest, other.curDis);

    // maxCount is 30 / (20 / 5) cut to 7, so with five laid at the start two more random ones
    // follow and the eighth is the finish.
    if (curCount <= maxCount || !finalLevel) {
        const bool isFinal = curCount >= maxCount;
        view.SetDistance(farthest + levelOffsetZ, isFinal ? LevelView::finalLv : GetRandomLv());
        if (isFinal) finalLevel = &view;
    }
    ++curCount;
}

int LevelProxy::GetRandomLv() {
    return ToolMgr::RangeWithMax(LevelView::easyLv, LevelView::hardLv);
}

void LevelProxy::CompleteShow() {
    for (LevelView& view : viewList) view.MoveZ(completeDis);
}

void LevelProxy::Complete() {
    const Handle<Node> fireworks = finalLevel && finalLevel->levelGo ? finalLevel->levelGo->Find("Fireworks") : nullptr;
    if (!fireworks) return;
    for (const Handle<ParticleSystem>& rocket : fireworks->FindAllBelow<ParticleSystem>()) rocket->Play();
}

}  // namespace ParkourGame
