#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// The moments of a frame, in order. Components' `OnFrame` runs between `Pointer` and `Frame`, and their
/// `OnLateFrame` between `Animation` and `Layout`.
enum class Phase { Begin, FixedStep, Pointer, Frame, Animation, Layout, End };

/// The one tree of nodes, and the frame loop that drives it.
class Scene {
public:
    static Node& Root();
    /// An empty node at the top of the scene.
    static Node& Create(std::string name) { return Root().AddChild(std::move(name)); }

    /// Copies a template ("Prefab/Box/carton") to the end of `parent`. A missing one is logged and gives nothing.
    static Handle<Node> Instantiate(std::string_view path, Node& parent = Root());
    static Node& Instantiate(const Element& element, Node& parent = Root());
    /// Copies a subtree: the nodes as they are now, with the components as their template gave them.
    static Node& Clone(const Node& original, Node& parent);

    /// The first component of that type on a node that is shown.
    template <class T>
    static Handle<T> FindActive() {
        for (const Handle<T>& found : Root().FindAllBelow<T>()) {
            if (found->node().ActiveInTree()) return found;
        }
        return {};
    }
    static int NodeCount();

    /// Runs one frame.
    static void Step(float seconds);
    /// Lets a system take part in every frame.
    static void OnPhase(Phase phase, std::function<void()> action);
    /// Tells every running component, when it changes.
    static void SetFocus(bool focused);

private:
    friend class Component;
    friend class Node;

    static void TicksChanged();
    static void QueueStart(Component& component);
    static void QueueDestroy(Node& node);
    static void QueueRemove(Component& component);

    static void RunStarts();
    static void ListTicks();
    static void ListTicks(const Node& node);
    static void Sweep();
    static void NotifyDestroyed(Component& component);
};

}  // namespace engine
