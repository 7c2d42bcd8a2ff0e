#pragma once

#include <deque>
#include <functional>

#include "framework/core/scene_singleton.h"
#include "framework/time/time_delay_proxy.h"

/// Runs actions once after some game time.
class TimeDelayCtrl : public SceneSingleton<TimeDelayCtrl> {
public:
    /// The action never runs inside this call, and is dropped when its owner is gone.
    static TimeDelayProxy& AddDelay(float time, Owner owner, std::function<void()> action);
    /// Only for a delay that has not fired yet: records are reused.
    static void StopDelay(TimeDelayProxy& delay) { delay.Stop(); }
    /// The first free record, or a new one.
    TimeDelayProxy& GetDelay();

    void OnFrame() override;

private:
    std::deque<TimeDelayProxy> delayList;  // grows while it is walked, and records must not move
};
