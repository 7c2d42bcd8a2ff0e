#include "framework/time/time_delay_ctrl.h"

#include "engine/ui/press_hold.h"

TimeDelayProxy& TimeDelayCtrl::AddDelay(float time, Owner owner, std::function<void()> action) {
    TimeDelayProxy& delay = Instance().GetDelay();
    delay.SetData(time, std::move(owner), std::move(action));
    return delay;
}

TimeDelayProxy& TimeDelayCtrl::GetDelay() {
    for (TimeDelayProxy& delay : delayList) {
        if (delay.IsFree()) return delay;
    }
    return delayList.emplace_back();
}

void TimeDelayCtrl::OnFrame() {
    // By index: an action may add a delay, which voids every iterator of the list, and it is stepped this frame too.
    // What a delay opens comes up by itself, under whatever finger is on its way.
    const PressHold::ByItself unbidden;
    for (std::size_t i = 0; i < delayList.size(); ++i) delayList[i].m_Update();
}
