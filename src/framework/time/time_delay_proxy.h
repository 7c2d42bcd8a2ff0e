#pragma once

#include <functional>

#include "framework/prelude.h"

/// One delayed action; the record is free while it has none.
class TimeDelayProxy {
public:
    void SetData(float time, Owner actionOwner, std::function<void()> delayedAction);
    void Stop();
    void m_Update();

    bool IsFree() const { return !action; }

private:
    float curTime = 0;
    float maxTime = 0;
    Owner owner;
    std::function<void()> action;
    int uses = 0;  // tells when an action has stopped its own record and it was handed out again
};
