/*
 * Owns the root node and runs the frame. Step goes through input, fixed steps, physics, component
 * hooks, tweens, animation and layout in a set order, with systems registered by OnPhase called in
 * between. Nodes and components do not act on the loop directly: they queue starts, removals and
 * destruction, or flag that the tick lists are out of date, and Step deals with these at its own
 * points. RunStarts comes before the hooks that need a started component, and Sweep frees what was
 * queued once layout is done.
 */
#include "engine/scene/scene.h"

#include <array>
#include <deque>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/templates.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/hooks.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

struct Loop {
    // Adding to the end of a deque leaves its elements in place, so a system that registers
    // another is not moved while it runs.
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::End) + 1> systems;

    // Nothing is freed before the frame's sweep, and what stops running has these listed anew.
    std::vector<Component*> ticking, tickingLate;
    bool ticksChanged = false;

    std::vector<Handle<Component>> starting, removing;
    std::vector<Handle<Node>> destroying;

    float fixedStepDebt = 0;
    bool focused = true;
};

Loop& TheLoop() {
    // Not deleted at exit, so code in static destructors can still reach it.
    static auto* loop = new Loop;
    return *loop;
}

void RunSystems(Phase phase) {
    const auto& systems = TheLoop().systems[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) Guarded(systems[i]);  // a system may add another
}

void RunFixedSteps() {
    float& debt = TheLoop().fixedStepDebt;
    // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
    // 0.01 for the next.
    for (debt += Clock::Delta(); debt >= Clock::fixedStep; debt -= Clock::fixedStep) {
        RunSystems(Phase::FixedStep);
        Routines::Resume(Wait::Kind::FixedStep);
    }
}

int Count(const Node& node) {
    // Counts what is below the node, not the node itself, so NodeCount leaves out the root.
    int count = node.ChildCount();
    for (const auto& child : node.ChildList()) count += Count(*child);
    return count;
}

}  // namespace

Node& Scene::Root() {
    static auto* root = new Node("");
    return *root;
}

Handle<Node> Scene::Instantiate(std::string_view path, Node& parent) {
    if (const Element* element = Templates::Find(path)) return Instantiate(*element, parent);
    Log::Error("The template {}.xml is missing or unreadable", path);
    return {};
}

Node& Scene::Instantiate(const Element& element, Node& parent) {
    return TreeBuilder::Instantiate(element, parent);
}

Node& Scene::Clone(const Node& original, Node& parent) {
    return TreeBuilder::Clone(original, parent);
}

int Scene::NodeCount() {
    return Count(Root());
}

void Scene::Step(float seconds) {
    Clock::BeginFrame(seconds);
    Input::BeginFrame();
    RunSystems(Phase::Begin);
    RunStarts();
    RunFixedSteps();
    Physics::Step(Clock::Delta());
    RunSystems(Phase::Pointer);

    // The fixed steps, physics and pointer systems may have queued more starts; these run before
    // their first OnFrame.
    RunStarts();
    ListTicks();
    for (Component* component : TheLoop().ticking) {
        // A hook earlier in this walk may have stopped this one since it was listed.
        if (component->running && component->started) RunHook(*component, [&] { component->OnFrame(); });
    }
    RunSystems(Phase::Frame);
    Routines::Resume(Wait::Kind::Frame);
    Tween::StepAll();

    RunStarts();
    Animator::StepAll();
    RunSystems(Phase::Animation);
    for (Component* component : TheLoop().tickingLate) {
        if (component->running && component->started) RunHook(*component, [&] { component->OnLateFrame(); });
    }
    RunSystems(Phase::Layout);
    Routines::Resume(Wait::Kind::EndOfFrame);
    Sweep();
    RunSystems(Phase::End);
}

void Scene::OnPhase(Phase phase, std::function<void()> action) {
    TheLoop().systems[static_cast<std::size_t>(phase)].push_back(std::move(action));
}

void Scene::SetFocus(bool focused) {
    if (std::exchange(TheLoop().focused, focused) == focused) return;
    for (const Handle<Node>& node : Root().Descendants()) {
        // Walks by index, since a hook may add a component and so move the vector's storage.
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            Component& component = *node->components[i];
            if (component.running) RunHook(component, [&] { component.OnFocus(focused); });
        }
    }
}

void Scene::TicksChanged() {
    TheLoop().ticksChanged = true;
}
void Scene::QueueStart(Component& component) {
    TheLoop().starting.emplace_back(component);
}
void Scene::QueueDestroy(Node& node) {
    TheLoop().destroying.emplace_back(node);
}
void Scene::QueueRemove(Component& component) {
    TheLoop().removing.emplace_back(component);
}

void Scene::RunStarts() {
    while (!TheLoop().starting.empty()) {
        // The queue is emptied before the walk, so what OnStart queues goes into a fresh list and
        // is taken by the next turn of the outer loop.
        for (const Handle<Component>& component : std::exchange(TheLoop().starting, {})) {
            // The order matters: only a live, running component is marked as started, and one
            // queued twice starts once.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            RunHook(*component, [&] { component->OnStart(); });
        }
    }
}

void Scene::ListTicks() {
    if (!std::exchange(TheLoop().ticksChanged, false)) return;
    TheLoop().ticking.clear();
    TheLoop().tickingLate.clear();
    ListTicks(Root());
}

void Scene::ListTicks(const Node& node) {
    for (const auto& component : node.components) {
        if (component->running && component->ticks) TheLoop().ticking.push_back(component.get());
        if (component->running && component->ticksLate) TheLoop().tickingLate.push_back(component.get());
    }
    for (const auto& child : node.children) {
        // The walk comes down from the root, so the child's own flag is enough to leave out a
        // hidden subtree.
        if (child->activeSelf) ListTicks(*child);
    }
}

void Scene::NotifyDestroyed(Component& component) {
    // Cleared before the hook, so a component that is both removed and on a destroyed node is told
    // once.
    if (std::exchange(component.created, false)) RunHook(component, [&] { component.OnDestroy(); });
}

void Scene::Sweep() {
    Loop& loop = TheLoop();
    // OnDestroy may queue more, so this goes on until both lists stay empty.
    while (!loop.removing.empty() || !loop.destroying.empty()) {
        for (const Handle<Component>& component : std::exchange(loop.removing, {})) {
            if (!component) continue;
            NotifyDestroyed(*component);
            auto& list = component->node().components;
            list.erase(std::ranges::find(list, component.Ptr(), &std::unique_ptr<Component>::get));
        }
        for (const Handle<Node>& node : std::exchange(loop.destroying, {})) {
            // Empty when the node went along with an ancestor swept earlier.
            if (!node) continue;
            auto doomed = node->Descendants();
            doomed.insert(doomed.begin(), node);
            for (const Handle<Node>& each : doomed) {
                // A hook may rescue a child by giving it another parent.
                for (std::size_t i = 0; i < each->components.size() && each->IsInside(*node); ++i) {
                    NotifyDestroyed(*each->components[i]);
                }
            }
            // The returned owner is dropped at once, which frees the node and what is still below
            // it.
            node->Detach();
        }
    }
}

}  // namespace engine
