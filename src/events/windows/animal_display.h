#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

/// How the events' windows picture and name an animal.
namespace animal_display {

/// Of the holder's three "Animals/ModelImage_" views, shows that of the animal's kind.
void Show(const Node& holder, AnimalType type, int animalID);
/// The same for a single model view.
void ShowIn(const Node& view, AnimalType type, int animalID);
/// Translated, for the middle of a sentence.
std::string LowerCaseName(AnimalType type);

}  // namespace animal_display
