#include "framework/time/time_delay_proxy.h"

void TimeDelayProxy::SetData(float time, Owner actionOwner, std::function<void()> delayedAction) {
    action = std::move(delayedAction);
    owner = std::move(actionOwner);
    maxTime = time;
    curTime = 0;
    ++uses;
}

void TimeDelayProxy::Stop() {
    action = nullptr;
    curTime = 0;
}

void TimeDelayProxy::m_Update() {
    if (!action) return;
    if (!owner.Alive()) return Stop();
    curTime += Clock::Delta();
    if (curTime < maxTime) return;

    // The record stays busy during the call. It is freed even after a failure, which would else repeat every frame.
    const int use = uses;
    const auto due = std::exchange(action, [] {});
    Guarded(due);
    if (use == uses) Stop();
}
