#pragma once

#include <functional>
#include <utility>

namespace egg_match {

/// Something whose destruction plays out over a while. The turn lasts until it has finished.
class ILongDestroyable {
public:
    /// Also true before it has started.
    virtual bool IsAnimationFinished() const = 0;
    /// Calls back when the running animation has played out, or at once when none runs.
    void SecondPartDestroyAnimation(std::function<void()> callback) {
        callbackDestroy = std::move(callback);
        if (IsAnimationFinished()) ReportFinished();
    }
    bool CanBeStarted() const { return canBeStarted; }
    int GetPriority() const { return priority; }

protected:
    ~ILongDestroyable() = default;

    void ReportFinished() {
        canBeStarted = false;
        if (const auto callback = std::exchange(callbackDestroy, nullptr)) callback();
    }

    int priority = 0;
    bool canBeStarted = false;  // the first part is over: the gift has swollen, the chick has a target

private:
    std::function<void()> callbackDestroy;
};

}  // namespace egg_match
