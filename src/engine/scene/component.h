#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/anim/routine.h"
#include "engine/assets/element.h"
#include "engine/core/handle.h"
#include "engine/scene/node.h"

namespace engine {

class Collider;

/// A behaviour or a picture on a node. A hook that throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Reads the fields that a template gives. The node has its pose by now, but not its children.
    virtual void Load(const Element&) {}
    /// Once the whole copy of the template stands, hidden or not; children before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Before the first `OnFrame`.
    virtual void OnStart() {}
    /// In tree order, while running.
    virtual void OnFrame() {}
    /// After routines, tweens and animators.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A collider of this node (or of its body) has begun to overlap `other`, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    /// Takes a value from an animator's track. False when this component has no such field.
    virtual bool Animate(std::string_view /*field*/, Vec4 /*value*/) { return false; }
    /// An event of a clip that plays on this node. False when this component does not know it.
    virtual bool OnAnimationEvent(std::string_view /*name*/, std::string_view /*value*/) { return false; }

    Node& node() const { return *holder; }
    Node& At(std::string_view path) const { return holder->At(path); }
    Handle<Node> Find(std::string_view path) const { return holder->Find(path); }
    template <class T>
    T& Get(std::string_view path = {}) const {
        return holder->Get<T>(path);
    }
    template <class T>
    Handle<T> TryGet(std::string_view path = {}) const {
        return holder->TryGet<T>(path);
    }
    /// Shows or hides the whole node.
    void SetActive(bool active) const { holder->SetActive(active); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on a node that is shown.
    bool Running() const { return running; }
    /// Disables it at once and takes it off its node at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait. It ends when the node is hidden, and does not start on a hidden one.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a lambda, whose captures are kept for as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> body);
    void StopAllRoutines();
    /// Runs `action` after that much game time, even if the node is hidden by then.
    RoutineHandle Invoke(float seconds, std::function<void()> action);

    /// Components are made by `Node::Add` and by templates, through this.
    template <class T>
    static std::unique_ptr<Component> Make() {
        std::unique_ptr<Component> made = std::make_unique<T>();
        made->ticks = !requires {
            requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
        };
        made->ticksLate = !requires {
            requires std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>;
        };
        return made;
    }

private:
    friend class Node;
    friend class Scene;
    friend class TreeBuilder;

    void Create();
    void RefreshRunning();
    Owner RoutineOwner();

    Node* holder = nullptr;
    const Element* source = nullptr;   // none when added by code
    std::unique_ptr<Tracked> showing;  // owns the routines; dropped when the node hides
    bool enabled = true, created = false, running = false, started = false, removed = false;
    bool ticks = false, ticksLate = false;
};

template <class T>
T& Node::Add() {
    auto made = Component::Make<T>();
    T& component = static_cast<T&>(*made);
    AttachAndCreate(std::move(made));
    return component;
}

template <class T>
T* Node::Peek() const {
    for (const auto& component : components) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->removed) return found;
    }
    return nullptr;
}

}  // namespace engine
