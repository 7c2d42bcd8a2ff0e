#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace engine {

class Component;
class Element;

/// What re-parenting leaves unchanged.
enum class Keep { Local, World };

/// A named place in the scene tree, with a pose, a rectangle and components. The tree owns it: keep a `Handle<Node>`.
/// `At` and `Get` throw when there is no such thing; `Find` and `TryGet` give an empty handle.
class Node : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // The tree

    /// An empty, active last child, on this node's layer.
    Node& AddChild(std::string childName);
    /// Null only for the scene's root.
    Node* Parent() const { return parent; }
    /// Becomes the last child of `newParent`.
    void SetParent(Node& newParent, Keep keep = Keep::Local);
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Handle<Node>> Children() const;
    /// Every node below this one, hidden or not, parents first.
    std::vector<Handle<Node>> Descendants() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Paths are case-sensitive names between slashes, and find hidden nodes too. "" is this node, ".." its parent.
    Node& At(std::string_view path) const;
    Handle<Node> Find(std::string_view path) const;
    /// From the top of the scene.
    std::string Path() const;

    /// Hides it at once; its handles die at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    // Showing

    /// The node's own flag.
    bool ActiveSelf() const { return activeSelf; }
    /// Its own flag and those of all its ancestors.
    bool ActiveInTree() const { return activeInTree; }
    void SetActive(bool active);

    void SetLayer(std::string_view layerName) { layer = Layers::Index(layerName); }
    void SetLayerOfTree(int index);
    bool IsIn(std::uint32_t layerMask) const { return (layerMask >> layer & 1) != 0; }

    // Components

    template <class T>
    T& Add();
    template <class T>
    T& GetOrAdd() {
        T* found = Peek<T>();
        return found ? *found : Add<T>();
    }
    /// The first component of that type on this node, or null.
    template <class T>
    T* Peek() const;
    template <class T>
    T& Get(std::string_view path = {}) const {
        const Node& holder = At(path);
        T* found = holder.Peek<T>();
        if (!found) holder.ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    Handle<T> TryGet(std::string_view path = {}) const {
        const Node* holder = Lookup(path);
        return holder ? holder->Peek<T>() : nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    Handle<T> FindAbove() const {
        T* found = Peek<T>();
        return found || !parent ? Handle<T>(found) : parent->FindAbove<T>();
    }
    /// On this node and below, hidden or not, in tree order.
    template <class T>
    Handle<T> FindBelow() const {
        Handle<T> found = Peek<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FindBelow<T>();
        return found;
    }
    template <class T>
    std::vector<Handle<T>> FindAllBelow() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The pose. Angles are read in [0, 360).

    /// From the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEuler() const { return angles; }
    void SetLocalEuler(Vec3 value);
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 Euler() const;
    void SetEuler(Vec3 value) { SetRotation(Quat::Euler(value)); }
    Vec3 WorldScale() const;

    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    const Mat4& WorldMatrix() const {
        if (moved) UpdateMatrix();
        return world;
    }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 WorldToLocal(Vec3 point) const;

    // The rectangle. Anchors are shares of the parent's rectangle and the pivot a share of this one, from the bottom
    // left. By default all three are in the middle and the size is zero, so scene nodes need not care.

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// What is added to the span between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value) { SetSizeDelta(sizeDelta + value - Size()); }
    /// Around the pivot, in the node's own space.
    Rect LocalRect() const;

    std::string name;
    std::string tag;
    int layer = Layers::standard;

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;

    explicit Node(std::string nodeName);

    Node* Lookup(std::string_view path) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        if (T* component = Peek<T>()) found.push_back(component);
        for (const auto& child : children) child->Collect(found);
    }

    Component& Attach(std::unique_ptr<Component> component);
    void AttachAndCreate(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Handle<Component>>& changed);

    Vec2 AnchorPoint() const;
    void MarkMoved();
    void UpdateMatrix() const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true, activeInTree = true, doomed = false;

    Vec3 offset{0}, angles{0}, scale{1};
    Quat rotation;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};

    mutable bool moved = true;  // when set, it is set on every descendant too
    mutable Mat4 world{1};
};

}  // namespace engine

// The templates that need both classes are defined there.
#include "engine/scene/component.h"
