#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Element;
class Node;

/// Room left free inside the edges of a rectangle.
struct Padding {
    Vec2 Total() const { return {left + right, top + bottom}; }

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// One number, "x y" or "left top right bottom".
bool ParseValue(std::string_view text, Padding& value);

/// Reads `align` ("center", "left", "top-right"...) as shares from the bottom left.
void ReadAlignment(const Element& element, Vec2& alignment);

// These leave a node that is already right alone, so that its subtree's matrices stay valid.
void Resize(Node& node, Vec2 size);
/// Puts the bottom left corner of a node's rectangle at a point of its parent's space.
void PlaceCorner(Node& node, Vec2 corner);

}  // namespace engine
