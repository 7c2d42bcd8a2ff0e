#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

struct RoutineTask;

/// What a routine can wait for with `co_await`, besides another routine, its handle, or a tween.
struct Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };
    Kind kind;
    float seconds;
};
inline Wait NextFrame() {
    return {Wait::Kind::Frame, 0};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep, 0};
}
/// Always at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A started routine. Stopping a finished or empty one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<RoutineTask> started) : task(std::move(started)) {}

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool Running() const;
    /// Whether it has been given a routine, finished or not.
    explicit operator bool() const { return task != nullptr; }

private:
    std::shared_ptr<RoutineTask> task;
};

/// The return type of a coroutine that runs over several frames. It does nothing until it is started or awaited.
/// Take its arguments by value: references do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Pause {
        Wait wait;
        bool await_ready() const { return false; }
        void await_suspend(Coroutine routine) const;
        void await_resume() const {}
    };
    struct Call {
        Coroutine callee;
        bool await_ready() const { return false; }
        bool await_suspend(Coroutine caller) const;
        void await_resume() const;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(Wait wait) { return {wait}; }
        Call await_transform(Routine&& routine);
        /// Anything with `Running()`: a handle or a tween.
        template <class T>
        requires requires(const T& activity) { activity.Running(); }
        Call await_transform(const T& activity) { return await_transform(While(activity)); }

        ~promise_type();

        RoutineTask* task = nullptr;
        Coroutine caller, callee;  // the callee is owned
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Coroutine made) : coroutine(made) {}

    template <class T>
    static Routine While(T activity) {
        while (activity.Running()) co_await NextFrame();
    }

    Coroutine coroutine;
};

/// Waits until the test holds, asking now and then once a frame. Capture by reference or `this`.
template <class Test>
Routine Until(Test test) {
    // Some compilers destroy a closure twice when it is a temporary inside `co_await`.
    static_assert(std::is_trivially_destructible_v<Test>, "capture by reference: the routine's locals stay alive");
    while (!test()) co_await NextFrame();
}

/// Runs routines for owners that are not components; those have `StartRoutine`.
class Routines {
public:
    /// Runs it up to its first wait. It ends with `owner`.
    static RoutineHandle Start(Owner owner, Routine routine);
    /// The same for a lambda, whose captures are kept for as long as it runs.
    static RoutineHandle Start(Owner owner, std::function<Routine()> body);
    /// Runs `action` after that much game time.
    static RoutineHandle Delay(Owner owner, float seconds, std::function<void()> action);

    /// Called by the frame loop, with `Frame`, `FixedStep` or `EndOfFrame`.
    static void Resume(Wait::Kind moment);
};

}  // namespace engine
