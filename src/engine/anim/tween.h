#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/path.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

/// A value that changes over time. It takes its first step in the frame's animation phase, where a node's tween also
/// reads its starting pose. It runs on while the node is hidden and ends with it. This object is only a handle: it
/// may be dropped, and every call on a finished or empty one is harmless.
///
///     Tween::Scale(node, 1, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { Land(); });
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    Tween(std::nullptr_t) {}

    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween Move(Node& node, Axis axis, float to, float seconds);
    static Tween LocalMove(Node& node, Vec3 to, float seconds);
    static Tween LocalMove(Node& node, Axis axis, float to, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    /// Each angle takes the short way round.
    static Tween Rotate(Node& node, Vec3 to, float seconds);
    static Tween LocalRotate(Node& node, Vec3 to, float seconds);
    /// Adds the angles, which may be many turns.
    static Tween LocalRotateBy(Node& node, Vec3 angles, float seconds);
    /// From where the node is, through the points.
    static Tween MoveAlong(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
    static Tween LocalMoveAlong(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
    /// Jolts the node about its place, less and less.
    static Tween Shake(Node& node, float seconds, Vec3 strength, float joltsPerSecond = 20);

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Run(Owner owner, float seconds, std::function<void(float)> apply);
    /// Calls `set` with values from `from` to `to`: numbers, vectors or colours.
    template <class T, class Set>
    static Tween Value(const Owner& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Run(owner, seconds, [=](float t) mutable { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); });
    }
    /// Moves a field of the owner from its present value: `Tween::Field(image, image->fill, 1, 0.3f)`.
    template <class T>
    static Tween Field(Owner owner, T& field, std::type_identity_t<T> to, float seconds) {
        return Value(std::move(owner), field, to, seconds, [&field](const T& value) { field = value; });
    }

    /// Quad-out unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Ignores the clock's time scale.
    Tween SetRealTime(bool realTime = true) const;

    // One callback of each kind; it is skipped when its owner has gone.
    Tween OnUpdate(Owner owner, std::function<void()> action) const;
    /// At the end of each pass.
    Tween OnLoop(Owner owner, std::function<void()> action) const;
    Tween OnComplete(Owner owner, std::function<void()> action) const;

    /// Stops where it is, without the completion.
    void Kill() const;
    /// Jumps to the end and runs the completion, now.
    void Complete() const;
    /// Kills the tweens of a node, or of another owner.
    static void KillAll(const Owner& owner);

    bool Running() const;
    /// Whether it has been given a tween, finished or not.
    explicit operator bool() const { return state != nullptr; }
    /// The share of the present pass's time that has gone by.
    float Elapsed() const;
    /// A point of the way of `MoveAlong`.
    Vec3 PathPoint(float fraction) const;

    /// Called by the frame loop.
    static void StepAll();

private:
    static Tween Along(Node& node, std::vector<Vec3> points, float seconds, PathType type, bool local);

    std::shared_ptr<TweenState> state;
};

}  // namespace engine
