/*
 * Adds both breed windows to the registry in a single call.
 */
#include "windows/breeds/components.h"

#include "engine/scene/registry.h"
#include "windows/breeds/floor_card_window.h"
#include "windows/breeds/random_egg_window.h"

void RegisterBreedComponents() {
    Registry::AddAll<FloorCardWindow, RandomEggWindow>();
}
