/*
 * Works out a node's pose and rectangle from its own fields and its parent's. Setters store local
 * values and call MarkMoved; the next WorldMatrix call then rebuilds the matrix through
 * UpdateMatrix, parents first. Rotation, WorldScale and Size are not cached and may climb the tree
 * at each call.
 */
#include <glm/matrix.hpp>

#include "engine/scene/node.h"

namespace engine {

Vec2 Node::AnchorPoint() const {
    if (!parent) return Vec2(0);
    // An anchor at 1 in a parent 200 wide with its pivot at 0.5 gives 0.5 * 200 = 100. A zero
    // share skips the climb through Size.
    const Vec2 share = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    return share == Vec2(0) ? share : share * parent->Size();
}

void Node::MarkMoved() {
    // Stopping here relies on a marked node having only marked descendants. UpdateMatrix keeps
    // that true by refreshing the parent before clearing its own mark.
    if (moved) return;
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void Node::UpdateMatrix() const {
    const Mat4 local = Compose(LocalPosition(), rotation, scale);
    world = parent ? parent->WorldMatrix() * local : local;
    moved = false;
}

Vec3 Node::LocalPosition() const {
    return offset + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 value) {
    offset = value - Vec3(AnchorPoint(), 0);
    MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
    rotation = value;
    angles = value.ToEuler();
    MarkMoved();
}

void Node::SetLocalEuler(Vec3 value) {
    rotation = Quat::Euler(value);
    // An angle of -90 is kept as 270.
    angles = {Repeat(value.x, 360), Repeat(value.y, 360), Repeat(value.z, 360)};
    MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
    scale = value;
    MarkMoved();
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

void Node::SetRotation(Quat value) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * value : value);
}

Vec3 Node::Euler() const {
    return Rotation().ToEuler();
}

Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // A node scaled to nothing has every point at its origin.
    if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
    return glm::inverse(axes) * (point - Position());
}

void Node::SetAnchoredPosition(Vec2 value) {
    if (value == Vec2(offset)) return;
    offset = {value, offset.z};
    MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkMoved();
}

void Node::SetPivot(Vec2 value) {
    pivot = value;
    MarkMoved();
}

void Node::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta) return;
    sizeDelta = value;
    MarkMoved();
}

Vec2 Node::Size() const {
    return parent && anchorMin != anchorMax ? sizeDelta + (anchorMax - anchorMin) * parent->Size() : sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A width of 100 with the pivot at 0.25 spans -25 to 75.
    return {-pivot * size, (1.f - pivot) * size};
}

}  // namespace engine
