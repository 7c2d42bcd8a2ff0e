/*
 * Turns padding and alignment text into numbers, leaving the caller's value untouched when the
 * text does not fit, and moves or resizes nodes only past a small tolerance.
 */
#include "engine/ui/layout/placement.h"

#include "engine/assets/element.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float nearEnough = 0.01f;  // design units

constexpr struct {
    std::string_view name;
    float x, y;
} alignments[] = {
    {"center", 0.5f, 0.5f}, {"left", 0, 0.5f},   {"right", 1, 0.5f},    {"top", 0.5f, 1},       {"bottom", 0.5f, 0},
    {"top-left", 0, 1},     {"top-right", 1, 1}, {"bottom-left", 0, 0}, {"bottom-right", 1, 0},
};

}  // namespace

bool ParseValue(std::string_view text, Padding& value) {
    std::vector<float> n;
    if (!ParseValue(text, n)) return false;
    switch (n.size()) {
        case 1: value = {n[0], n[0], n[0], n[0]}; return true;
        // Two numbers mean horizontal, then vertical: "8 4" gives left 8, top 4, right 8, bottom
        // 4.
        case 2: value = {n[0], n[1], n[0], n[1]}; return true;
        case 4: value = {n[0], n[1], n[2], n[3]}; return true;
        default: return false;
    }
}

void ReadAlignment(const Element& element, Vec2& alignment) {
    const std::string* name = element.Find("align");
    if (!name) return;
    for (const auto& known : alignments) {
        if (known.name != *name) continue;
        alignment = {known.x, known.y};
        return;
    }
    element.Error("unknown alignment \"" + *name + "\"");
}

void Resize(Node& node, Vec2 size) {
    if (glm::distance(node.Size(), size) > nearEnough) node.SetSize(size);
}

void PlaceCorner(Node& node, Vec2 corner) {
    // The rectangle's minimum plus the local position is where the corner stands now. With a
    // minimum of -50 and a position of 55 it is at 5, so a wanted 10 shifts the node by 5.
    const Vec2 shift = corner - node.LocalRect().min - Vec2(node.LocalPosition());
    if (glm::length(shift) > nearEnough) node.SetAnchoredPosition(node.AnchoredPosition() + shift);
}

}  // namespace engine
