#pragma once

#include "minigames/borrowed_chicken.h"

namespace ParkourGame {

/// The pooled chicken of a level, at the parent's origin and at scale 1.
Node& TakeChicken(int lv, Node& parent, bool showShadow);

}  // namespace ParkourGame
