#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts everything below its node, pictures and presses alike, to the node's rectangle.
class Clip : public Component {};

}  // namespace engine
