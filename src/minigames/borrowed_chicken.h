#pragma once

#include "framework/prelude.h"

/// The pooled chicken of a kind, at the parent's origin and at scale 1.
Node& BorrowChicken(int kind, Node& parent, bool showShadow);
/// The same, or none when the kind has no model (the pool logs that).
Handle<Node> TryBorrowChicken(int kind, Node& parent, bool showShadow);
/// Ends whatever still moves it, since the factory may be the next to take it.
void ReturnChicken(Node& model);
