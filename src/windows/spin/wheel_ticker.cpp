/*
 * Works out which segment is under the pointer from the wheel's angle, and ticks once in a frame
 * where it has changed, however many pegs went by.
 */
#include "windows/spin/wheel_ticker.h"

#include "engine/anim/animator.h"
#include "framework/settings/sound_mgr.h"

int WheelTicker::SegmentUnderPointer(const Node& wheel, int count) {
    const float perAngle = 360.f / static_cast<float>(count);
    // Half a segment is added so that each one is centred on its angle. With eight segments, 350
    // degrees gives 372.5 / 45, cut to 8, and the remainder brings that back to 0.
    return static_cast<int>((wheel.LocalEuler().z + perAngle / 2) / perAngle) % count;
}

void WheelTicker::OnFrame() {
    const int now = SegmentUnderPointer(node(), pegs);
    if (now == segment) return;
    segment = now;
    SoundMgr::PlaySound("wheelTick");
    node().Parent()->Get<Animator>("pointer").Play("flick");
}
