#pragma once

#include "engine/core/clock.h"

namespace Zentra {

/// Spaces out the reports that an advertisement was wanted and none was loaded.
class WaitLogEvent {
public:
    enum class RequestType { Inter, Reward, Banner };

    explicit WaitLogEvent(RequestType type) : m_requestType(type) {}

    bool IsReadyLogEvent() const { return waitTime <= 0; }
    void AddDelayTime() { waitTime += delayTime; }
    void RemoveTime() { waitTime = 0; }
    void Update() {
        if (waitTime > 0) waitTime -= engine::Clock::Delta();
    }

    const RequestType m_requestType;

private:
    static constexpr float delayTime = 5;  // seconds

    float waitTime = 0;
};

}  // namespace Zentra
