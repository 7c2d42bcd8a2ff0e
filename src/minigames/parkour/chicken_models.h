#pragma once

#include "framework/prelude.h"

namespace ParkourGame {

/// The pooled chicken of a level, at the parent's origin and at scale 1.
Node& TakeChicken(int lv, Node& parent, bool showShadow);
/// Ends whatever still moves it, since the factory may be the next to take it.
void ReturnChicken(Node& model);

}  // namespace ParkourGame
