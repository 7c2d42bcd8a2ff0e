#pragma once

namespace egg_match {

/// A piece whose destruction plays out over a while. The turn lasts until it has finished.
class ILongDestroyable {
public:
    /// Also true before it has started.
    virtual bool IsAnimationFinished() const = 0;

protected:
    ~ILongDestroyable() = default;
};

}  // namespace egg_match
