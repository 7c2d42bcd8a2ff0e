#pragma once

#include <optional>
#include <span>

#include "engine/scene/node.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

/// What the two events' scenes and boards do alike.
namespace event_scene {

/// Puts an event's own window in the place of the main screen's, or the other way round.
void SwapHud(const std::string& eventWindow, bool show);
/// Whether an advertisement that takes the presses, or any window but the event's own and the tutorial's, lies over
/// the event. A drag begun or held while an unasked advertisement still leaves the presses to the game is the
/// scene's.
bool IsCovered();
/// The point of the interface's world space that lies over a point of a scene.
Vec3 WorldToUI(Vec3 worldPos, const Camera& camera);

/// "Cow_12", under the path "Cow".
std::string ModelName(AnimalType type, int animalID);
/// A pooled model at its parent's origin, rewound, or nothing when there is no such template.
Handle<Node> TakeAnimal(std::string_view path, std::string_view name, Node& parent);
Animator& AnimatorOf(const Node& model);
/// Gives a model back as it was found, since the main game draws on the same pool, and empties the handle.
void ReturnAnimal(Handle<Node>& model);
/// Plays a pooled "Particle" effect under a node for that long.
void PlayFx(std::string_view name, Node& parent, float time, Vec3 offset = Vec3(0));

/// The first two places of the first id that occurs twice; 0 is no id.
std::optional<std::pair<std::size_t, std::size_t>> FirstPair(std::span<const int> ids);

}  // namespace event_scene
