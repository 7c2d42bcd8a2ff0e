#pragma once

#include "engine/scene/node.h"

namespace playtest {

/// Gives a fresh copy of a template what it lacks to be seen: a canvas for interface, a camera for models.
void Showcase(engine::Node& copy);

}  // namespace playtest
