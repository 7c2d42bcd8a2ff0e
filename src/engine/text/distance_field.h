#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The distance from the centre of each cell of a grid to the edge of a shape: positive inside, and never further
/// from 0 than `reach`. The shape is closed loops of short edges in grid units; they may overlap. Rows run upwards.
std::vector<float> DistanceField(const std::vector<std::vector<Vec2>>& contours, int width, int height, float reach);

}  // namespace engine
