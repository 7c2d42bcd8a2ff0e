#pragma once

#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {

/// Milk or cheese, which has to be brought to the end of its line.
class ItemIngredient : public Item {
public:
    void Destroy(Item&, Item*) override { DestroyBehaviour(); }
    void OnStopFall() override { LevelManager::Instance->CheckBottom(); }
};

}  // namespace egg_match
