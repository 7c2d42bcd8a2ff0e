/*
 * Keeps the scene tree in order: adding, moving, finding, hiding and destroying nodes, and
 * attaching components. A parent owns its children through unique_ptr, and a child's plain parent
 * pointer is updated along with that list. Changes to showing go through RefreshActive, which
 * settles activeInTree over the subtree before components hear of it. Destroy only hides and
 * queues; Scene frees the node later by calling Detach and dropping the result. Reordering shown
 * nodes tells Scene to list its ticking components again.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    Expire();
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // The new node's own flag is true, so the parent's activeInTree is the right value and no
    // RefreshActive is needed.
    child.activeInTree = activeInTree;
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent, Keep keep) {
    // The root is refused here too, as it stands above the whole tree, so Detach can rely on a
    // parent.
    if (newParent.IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    const Vec3 oldPosition = Position(), oldScale = WorldScale();
    const Quat oldRotation = Rotation();
    const bool sameParent = parent == &newParent;

    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkMoved();
    if (keep == Keep::World && !sameParent) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        const Vec3 inherited = newParent.WorldScale();
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. A zero on one axis has no
        // quotient, so the local scale then stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(oldScale / inherited);
    }
    // Ticks follow tree order, which changes even if the node stays shown.
    if (activeInTree) Scene::TicksChanged();
    RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

std::vector<Handle<Node>> Node::Descendants() const {
    std::vector<Handle<Node>> list;
    for (const auto& child : children) {
        list.emplace_back(*child);
        std::ranges::move(child->Descendants(), std::back_inserter(list));
    }
    return list;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Moving index 1 to 3 turns A B C D into A C D B; the siblings between shift by one.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    if (activeInTree) Scene::TicksChanged();
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

Node* Node::Lookup(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step == "..") return parent ? parent->Lookup(rest) : nullptr;
    for (const auto& child : children) {
        if (child->name != step) continue;
        // Siblings may share a name, so a failed search below one goes on to the next.
        if (Node* found = child->Lookup(rest)) return found;
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* found = Lookup(path);
    if (!found) throw std::runtime_error(Path() + " has no child \"" + std::string(path) + "\"");
    return *found;
}

Handle<Node> Node::Find(std::string_view path) const {
    return Lookup(path);
}

std::string Node::Path() const {
    // The root's name is left out, so a path starts with its child.
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + TypeName(type));
}

void Node::Destroy() {
    if (doomed || !parent) return;
    // Set before the hooks that SetActive runs, so that none of them can show the node again.
    doomed = true;
    Scene::QueueDestroy(*this);
    SetActive(false);
}

void Node::SetActive(bool active) {
    if (activeSelf == active || (active && doomed)) return;
    activeSelf = active;
    RefreshActive();
}

// All the flags are set before any hook runs, since a hook may change the tree.
void Node::RefreshActive() {
    std::vector<Handle<Component>> changed;
    SpreadActive(changed);
    for (const Handle<Component>& component : changed) component->RefreshRunning();
}

void Node::SpreadActive(std::vector<Handle<Component>>& changed) {
    const bool active = activeSelf && (!parent || parent->activeInTree);
    // The flags below depend only on this one and on their own, so an unchanged flag ends the
    // walk. A child hidden by its own flag stays as it is when its parent is shown.
    if (active == activeInTree) return;
    activeInTree = active;
    for (const auto& component : components) {
        component->showing.reset();
        changed.emplace_back(*component);
    }
    for (const auto& child : children) child->SpreadActive(changed);
}

void Node::SetLayerOfTree(int index) {
    layer = index;
    for (const auto& child : children) child->SetLayerOfTree(index);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->holder = this;
    return *components.emplace_back(std::move(component));
}

void Node::AttachAndCreate(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Create();
    added.RefreshRunning();
}

}  // namespace engine
