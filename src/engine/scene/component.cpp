/*
 * Drives a component's life cycle from four conditions: created, enabled, not removed and shown in
 * the tree. Every change goes through `RefreshRunning`, which calls the enable and disable hooks
 * only when the outcome differs.
 */
#include "engine/scene/component.h"

#include "engine/scene/hooks.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::Create() {
    created = true;
    RunHook(*this, [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    const bool shouldRun = created && enabled && !removed && holder->ActiveInTree();
    if (shouldRun == running) return;
    // Set before the hook runs, so a hook that calls back in here sees the new state.
    running = shouldRun;
    if (ticks || ticksLate) Scene::TicksChanged();
    if (running && !started) Scene::QueueStart(*this);
    RunHook(*this, [this] { running ? OnEnable() : OnDisable(); });
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

void Component::Remove() {
    if (std::exchange(removed, true)) return;
    Scene::QueueRemove(*this);
    StopAllRoutines();
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(RoutineOwner(), std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
    return Routines::Start(RoutineOwner(), std::move(body));
}

// Gives a null owner while the node is hidden or the component removed.
Owner Component::RoutineOwner() {
    if (!showing && holder->ActiveInTree() && !removed) showing = std::make_unique<Tracked>();
    return showing.get();
}

void Component::StopAllRoutines() {
    showing.reset();
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> action) {
    // Owned by the component rather than `showing`, so `StopAllRoutines` leaves it alone.
    return Routines::Delay(this, seconds, std::move(action));
}

}  // namespace engine
