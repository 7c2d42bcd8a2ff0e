#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "framework/prelude.h"

/// What the farm's scene, windows and task games have in common.
namespace farm {

/// The nodes of the list whose names contain `part`.
std::vector<Handle<Node>> Named(std::vector<Handle<Node>> nodes, std::string_view part);

/// Shows a text as it is, on a label that may have shown a translated one.
void SetPlainText(Label& label, const std::string& text);
/// The amount, or "Free".
void SetPrice(Label& label, double cost);
void ShowNoDiamondsTip();
/// Where a point of a scene lies in the interface's world space, for icons to fly from.
Vec3 FlyStart(Vec3 position, const Camera& camera);

/// A building falls onto its place, raises dust and hops once.
void DropBuilding(Node& model, Vec3 place, std::function<void()> done = {});
inline constexpr Vec3 dropHeight{0, 10, 0};

/// A product from the pool that the conveyors use, which neither moves nor collides.
Handle<Node> TakeProduct(const std::string& name, Node& parent);
/// Gives it back at its natural size and empties the handle, so that it cannot be given back twice.
void ReturnProduct(Handle<Node>& product);

}  // namespace farm
