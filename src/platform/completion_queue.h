#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Holds the services' answers back until the next frame, so that no caller is answered from inside its own request.
class CompletionQueue {
public:
    void Post(std::function<void()> completion) { waiting.push_back(std::move(completion)); }
    /// Runs what was posted before this call, in order; one that throws is logged and does not stop the rest.
    void Deliver();

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace platform
