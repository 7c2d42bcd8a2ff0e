#pragma once

#include "egg_match/items/item.h"

// What the turn and the pieces wait for. Each looks at the pieces that are on the board when it begins.
namespace egg_match {

/// Hands pieces to the destroy pipeline and waits until it has been through them.
Routine WaitWhileDestroyPipeline(std::vector<ItemRef> items);
/// A piece that is still marked after a second, with no effect of its own running, is destroyed again.
Routine WaitWhileDestroying();
Routine WaitWhileFall();
/// Waits for the flights to the target display.
Routine WaitWhileCollect();
/// Waits until none of the objects exists any more.
Routine WaitForListNull(std::vector<Handle<Node>> objects);

}  // namespace egg_match
