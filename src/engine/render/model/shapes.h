#pragma once

#include <string_view>

#include "engine/render/model/surface.h"

namespace engine {

class Element;

/// Reads one kind of shape element. `scale` is how much the groups around it enlarge it, and with `detail` it decides
/// how many segments the shape gets.
using ShapeReader = Surface (*)(const Element& element, float scale, float detail);

/// None when the tag is not that of a shape with a surface.
ShapeReader FindShapeReader(std::string_view tag);

}  // namespace engine
