/*
 * Moves values over time: the builders fill a shared state and put it in one global list, and
 * StepAll advances each running entry once per call. From there control goes through Step, which
 * counts time and passes, to Apply, which eases the share and hands it to the stored function, and
 * after the last pass to Finish. The handle and the list share ownership of the state, so a
 * dropped handle stops nothing. Ending is a flag; entries leave the list only in the sweep that
 * closes StepAll.
 */
#include "engine/anim/tween.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

/// A started tween.
struct TweenState {
    struct Callback {
        Owner owner;
        std::function<void()> action;

        void operator()() const {
            // A copy, since the action may replace itself.
            if (action && owner.Alive()) Guarded(std::function<void()>(action));
        }
    };

    bool Running() const { return !over && owner.Alive(); }

    void Apply(float share) {
        // Odd passes run backwards, and the share is flipped before easing, so the way back
        // retraces the same curve: at 0.25 of pass 1 the curve is asked for 0.75.
        if (loopType == LoopType::Yoyo && pass % 2 == 1) share = 1 - share;
        Guarded([&] { apply(curve ? curve(share) : Eased(ease, share)); });
        onUpdate();
    }

    void Step(float seconds) {
        elapsed += seconds;
        if (elapsed < 0) return;
        if (elapsed < duration) return Apply(elapsed / duration);
        // Passes count from 0, so three passes end while pass is 2. With forever (-1) the left
        // side starts at 1 and climbs, so it does not match.
        if (pass + 1 == passes) return Finish();
        Apply(1);
        onLoop();
        ++pass;
        // The time past the end carries over: with a duration of 0.5 and 0.6 elapsed, 0.1 is left
        // and the next pass opens at 0.2. Without the test, a zero duration would make fmod return
        // NaN.
        elapsed = duration > 0 ? std::fmod(elapsed, duration) : 0;
        // A callback may have killed the tween or its owner just now, and apply may refer to that
        // owner.
        if (Running()) Apply(duration > 0 ? elapsed / duration : 0);
    }

    void Finish() {
        // Set before the callbacks, so that one of them calling Complete finds nothing running and
        // does not enter here again.
        over = true;
        elapsed = duration;
        // Complete may come early, so the last pass is chosen for its direction: four Yoyo passes
        // end on pass 3, back at the start. An endless tween has passes - 1 = -2 and keeps its
        // present pass.
        pass = std::max(passes - 1, pass);
        Apply(1);
        onLoop();
        onComplete();
    }

    Owner owner;
    std::function<void(float)> apply;
    std::function<float(float)> curve;
    Callback onUpdate, onLoop, onComplete;
    Path path;

    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    float duration = 0;
    float elapsed = 0;  // below zero during the delay
    int passes = 1, pass = 0;
    bool realTime = false, over = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>>& Tweens() {
    static auto* tweens = new std::vector<std::shared_ptr<TweenState>>;
    return *tweens;
}

/// Moves one of a node's vectors from its value at the first step to `goal(that value)`.
template <class Vector, class Goal>
Tween Drive(Node& node, Vector (Node::*get)() const, void (Node::*set)(Vector), float seconds, Goal goal) {
    // The node is held by reference. That works because the node is also the owner, and apply is
    // reached only while the owner is alive.
    return Tween::Run(node, seconds, [&node, get, set, goal, from = std::optional<Vector>()](float t) mutable {
        if (!from) from = (node.*get)();
        const Vector to = goal(*from);
        (node.*set)(t == 1 ? to : *from + (to - *from) * t);
    });
}

/// The other two axes stay free for whatever else moves the node.
Tween DriveAxis(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    return Tween::Run(node, seconds, [=, &node, from = std::optional<float>()](float t) mutable {
        Vec3 value = (node.*get)();
        if (!from) from = value[index];
        value[index] = t == 1 ? to : *from + (to - *from) * t;
        (node.*set)(value);
    });
}

template <class Vector>
auto Fixed(Vector to) {
    return [to](Vector) { return to; };
}

// The goal may leave the usual range of angles: from 350 to 10 it is 370, so the plain blend in
// Drive climbs 20 degrees instead of falling 340.
auto ShortWay(Vec3 to) {
    return [to](Vec3 from) {
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    };
}

}  // namespace

Tween Tween::Run(Owner owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.state = Tweens().emplace_back(std::make_shared<TweenState>());
    tween.state->owner = std::move(owner);
    tween.state->duration = seconds > 0 ? seconds : 0;
    tween.state->apply = std::move(apply);
    return tween;
}

Tween Tween::Move(Node& node, Vec3 to, float seconds) {
    return Drive(node, &Node::Position, &Node::SetPosition, seconds, Fixed(to));
}

Tween Tween::Move(Node& node, Axis axis, float to, float seconds) {
    return DriveAxis(node, &Node::Position, &Node::SetPosition, axis, to, seconds);
}

Tween Tween::LocalMove(Node& node, Vec3 to, float seconds) {
    return Drive(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, Fixed(to));
}

Tween Tween::LocalMove(Node& node, Axis axis, float to, float seconds) {
    return DriveAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, axis, to, seconds);
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds) {
    return Drive<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, seconds, Fixed(to));
}

Tween Tween::Rotate(Node& node, Vec3 to, float seconds) {
    return Drive(node, &Node::Euler, &Node::SetEuler, seconds, ShortWay(to));
}

Tween Tween::LocalRotate(Node& node, Vec3 to, float seconds) {
    return Drive(node, &Node::LocalEuler, &Node::SetLocalEuler, seconds, ShortWay(to));
}

Tween Tween::LocalRotateBy(Node& node, Vec3 angles, float seconds) {
    return Drive(node, &Node::LocalEuler, &Node::SetLocalEuler, seconds, [angles](Vec3 from) { return from + angles; });
}

Tween Tween::MoveAlong(Node& node, std::vector<Vec3> points, float seconds, PathType type) {
    return Along(node, std::move(points), seconds, type, false);
}

Tween Tween::LocalMoveAlong(Node& node, std::vector<Vec3> points, float seconds, PathType type) {
    return Along(node, std::move(points), seconds, type, true);
}

Tween Tween::Along(Node& node, std::vector<Vec3> points, float seconds, PathType type, bool local) {
    const Vec3 start = local ? node.LocalPosition() : node.Position();
    if (points.empty() || glm::distance(points.front(), start) > 1e-4f) points.insert(points.begin(), start);
    // Run comes first with an empty function because apply refers to the path inside the state.
    // Capturing the handle instead would make the state own itself.
    Tween tween = Run(node, seconds, {});
    tween.state->path = Path(points, type);
    tween.state->apply = [&node, &path = tween.state->path, local](float t) {
        local ? node.SetLocalPosition(path.PointAt(t)) : node.SetPosition(path.PointAt(t));
    };
    return tween;
}

Tween Tween::Shake(Node& node, float seconds, Vec3 strength, float joltsPerSecond) {
    // Only the change of the jolt is applied, so that shakes and other moves add up.
    const auto jolt = [=, &node, last = Vec3(0)](float t) mutable {
        const float phase = t * seconds * joltsPerSecond * pi;
        // The factor 1 - t brings the offset to zero at the end, so the changes applied below
        // cancel out in sum.
        const Vec3 now = strength * (1 - t) * Vec3(std::sin(phase), std::sin(phase * 1.37f), std::sin(phase * 0.73f));
        node.SetLocalPosition(node.LocalPosition() + now - std::exchange(last, now));
    };
    return Run(node, seconds, jolt).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

// A curve wins over an Ease, whichever was set last; an empty function gives the choice back to
// the Ease.
Tween Tween::SetEase(std::function<float(float)> curve) const {
    if (state) state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (!state) return *this;
    // Zero would run on like the negative counts, since Step waits for pass + 1 to equal passes.
    state->passes = passes == 0 ? 1 : passes;
    state->loopType = type;
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (state) state->realTime = realTime;
    return *this;
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) const {
    // A tween that is over takes no callback: it would not be called, and one that holds this
    // handle would keep the state alive.
    if (Running()) state->onUpdate = {std::move(owner), std::move(action)};
    return *this;
}

Tween Tween::OnLoop(Owner owner, std::function<void()> action) const {
    if (Running()) state->onLoop = {std::move(owner), std::move(action)};
    return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const {
    if (Running()) state->onComplete = {std::move(owner), std::move(action)};
    return *this;
}

void Tween::Kill() const {
    if (state) state->over = true;
}

void Tween::Complete() const {
    if (Running()) state->Finish();
}

void Tween::KillAll(const Owner& owner) {
    for (const auto& tween : Tweens()) {
        if (tween->owner == owner) tween->over = true;
    }
}

bool Tween::Running() const {
    return state && state->Running();
}

float Tween::Elapsed() const {
    return state && state->duration > 0 ? Clamp01(state->elapsed / state->duration) : 0;
}

Vec3 Tween::PathPoint(float fraction) const {
    return state ? state->path.PointAt(fraction) : Vec3(0);
}

void Tween::StepAll() {
    // By index: a tween that starts during the walk adds to the list, and waits for the next frame.
    for (std::size_t i = 0, count = Tweens().size(); i < count; ++i) {
        // A callback may start a tween and make the list reallocate; the state itself stays put,
        // so this reference holds.
        TweenState& tween = *Tweens()[i];
        if (tween.Running()) tween.Step(tween.realTime ? Clock::RealDelta() : Clock::Delta());
    }
    std::erase_if(Tweens(), [](const auto& tween) {
        if (tween->Running()) return false;
        // A callback may hold its own tween's handle.
        tween->onUpdate = tween->onLoop = tween->onComplete = {};
        tween->apply = nullptr;
        return true;
    });
}

}  // namespace engine
