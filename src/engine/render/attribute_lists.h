#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Element;

// Attributes that hold several numbers, separated by spaces or commas. A missing attribute gives an empty list.

std::vector<Vec2> ReadPoints2(const Element& element, std::string_view attribute);
std::vector<Vec3> ReadPoints3(const Element& element, std::string_view attribute);

/// The x and z of a flat shape's `size`, written as one, two or three numbers.
Vec2 ReadFloorSize(const Element& element);

}  // namespace engine
