#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

/// What a product looks like, the same on a line and on its way to the carton.
namespace product_look {

/// Stands a pooled product upright, at its own size, with its front to the player.
void Straighten(Node& product);
/// The scale of its model.
float ModelScale(const Node& product, bool isBigProduct, bool isRandomEgg);

/// Puts a tapping hand on the random egg, unless the player has caught one before.
Handle<Node> AddTapHint(Node& egg);
void RemoveTapHint(Handle<Node>& hint);

}  // namespace product_look
