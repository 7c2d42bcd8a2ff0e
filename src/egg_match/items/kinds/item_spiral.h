#pragma once

#include "egg_match/items/item.h"

namespace egg_match {

/// A snail: it matches nothing, and goes when a piece beside it is destroyed.
class ItemSpiral : public Item {
public:
    void Destroy(Item& item1, Item*) override { item1.DestroyBehaviour(); }
};

}  // namespace egg_match
