/*
 * Runs coroutines that wait for frames, times or moments of the frame loop. Start runs a routine
 * up to its first wait and lists its task, and Resume continues the tasks that are due. When a
 * routine awaits another, the task's `innermost` moves to the callee and returns to the caller at
 * its end, with RoutineTask::Run driving both. Stopped and finished routines stay allocated until
 * the end of the frame.
 */
#include "engine/anim/routine.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

/// A started routine, with the chain of routines that it is waiting for.
struct RoutineTask {
    bool Running() const { return !over && owner.Alive(); }

    // Frame and timed waits are looked at in the Frame moment of a later frame, so even a wait of
    // 0 seconds lasts until the next one. The other kinds need only their moment, which may still
    // come in the same frame.
    bool IsDue(Wait::Kind moment) const {
        const bool laterFrame = Clock::Frame() > pausedInFrame;
        switch (waitingFor) {
            case Wait::Kind::Frame: return moment == Wait::Kind::Frame && laterFrame;
            case Wait::Kind::Seconds: return moment == Wait::Kind::Frame && laterFrame && Clock::Time() >= wakeTime;
            case Wait::Kind::RealSeconds:
                return moment == Wait::Kind::Frame && laterFrame && Clock::RealTime() >= wakeTime;
            default: return moment == waitingFor;
        }
    }

    /// Calls and returns come back here, so that only a real wait ends the run and the stack stays flat.
    void Run() {
        for (paused = false; !paused;) {
            // Copied, because a call made during the step replaces `innermost`.
            const Routine::Coroutine step = innermost;
            step.resume();
            // Not done means either a wait, which has set `paused`, or a call, whose callee the
            // next turn starts.
            if (!step.done()) continue;
            // The caller goes on in its own await_resume, which passes on any failure. Only a
            // failure of the outermost routine is left to be reported here.
            innermost = step.promise().caller;
            if (innermost) continue;
            over = true;
            if (const auto failure = step.promise().failure) Guarded([&] { std::rethrow_exception(failure); });
            return;
        }
    }

    Owner owner;
    Routine::Coroutine outermost, innermost;
    Wait::Kind waitingFor = Wait::Kind::Frame;
    std::int64_t pausedInFrame = 0;
    double wakeTime = 0;
    bool paused = false, over = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
    static auto* tasks = new std::vector<std::shared_ptr<RoutineTask>>;
    return *tasks;
}

// The coroutine's frame owns `body`, so what a lambda captured lives as long as the routine made
// from it.
Routine Keeping(std::function<Routine()> body) {
    co_await body();
}

Routine Later(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

/// Only here is a started routine freed, so never one that is in the middle of a step.
void FreeFinished() {
    std::vector<Routine::Coroutine> finished;
    std::erase_if(Tasks(), [&](const auto& task) {
        if (task->Running()) return false;
        finished.push_back(task->outermost);
        return true;
    });
    // Destroyed after the list is settled, since destructors in a frame may start routines and so
    // change the list.
    for (const Routine::Coroutine coroutine : finished) coroutine.destroy();
}

}  // namespace

// Marks the task and frees nothing, so a routine can stop itself; it then still runs on to its
// next wait.
void RoutineHandle::Stop() const {
    if (task) task->over = true;
}

bool RoutineHandle::Running() const {
    return task && task->Running();
}

// Destroying the outermost routine thus takes down the whole chain of calls below it.
Routine::promise_type::~promise_type() {
    if (callee) callee.destroy();
}

// Takes the coroutine out of the temporary, which would otherwise still hold it when the await
// expression ends.
Routine::Call Routine::promise_type::await_transform(Routine&& routine) {
    callee = std::exchange(routine.coroutine, nullptr);
    return {callee};
}

void Routine::Pause::await_suspend(Coroutine routine) const {
    RoutineTask& task = *routine.promise().task;
    task.paused = true;
    task.waitingFor = wait.kind;
    task.pausedInFrame = Clock::Frame();
    task.wakeTime = (wait.kind == Wait::Kind::RealSeconds ? Clock::RealTime() : Clock::Time()) + wait.seconds;
}

bool Routine::Call::await_suspend(Coroutine caller) const {
    callee.promise().caller = caller;
    callee.promise().task = caller.promise().task;
    callee.promise().task->innermost = callee;
    // The caller stays suspended and control returns to Run, which resumes the callee. Resuming it
    // here would deepen the stack with every call.
    return true;
}

void Routine::Call::await_resume() const {
    // Fetched first, since destroying the callee destroys its promise. Clearing the caller's
    // `callee` prevents a second destruction, and rethrowing last lets the caller catch the
    // failure.
    const std::exception_ptr failure = callee.promise().failure;
    callee.promise().caller.promise().callee = nullptr;
    callee.destroy();
    if (failure) std::rethrow_exception(failure);
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    if (!owner.Alive()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->owner = std::move(owner);
    task->outermost = task->innermost = std::exchange(routine.coroutine, nullptr);
    // A plain pointer, valid because the list keeps the task until its coroutine is taken for
    // destruction.
    task->outermost.promise().task = task.get();
    // Runs before Start returns, so the routine may already be over when the caller gets the
    // handle.
    task->Run();
    Tasks().push_back(task);
    return RoutineHandle(task);
}

RoutineHandle Routines::Start(Owner owner, std::function<Routine()> body) {
    return Start(std::move(owner), Keeping(std::move(body)));
}

RoutineHandle Routines::Delay(Owner owner, float seconds, std::function<void()> action) {
    return Start(std::move(owner), Later(seconds, std::move(action)));
}

void Routines::Resume(Wait::Kind moment) {
    // The count is fixed, so routines started during this pass wait for a later one. Nothing is
    // removed until the loop is over, which keeps the indices valid.
    for (std::size_t i = 0, count = Tasks().size(); i < count; ++i) {
        RoutineTask& task = *Tasks()[i];
        if (task.Running() && task.IsDue(moment)) task.Run();
    }
    if (moment == Wait::Kind::EndOfFrame) FreeFinished();
}

}  // namespace engine
