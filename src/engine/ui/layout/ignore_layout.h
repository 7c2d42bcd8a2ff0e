#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps its node out of its parent's row, column or grid.
class IgnoreLayout : public Component {};

}  // namespace engine
