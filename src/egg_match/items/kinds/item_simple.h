#pragma once

#include "egg_match/items/item.h"

namespace egg_match {

/// A plain egg.
class ItemSimple : public Item {
public:
    void Destroy(Item& item1, Item* item2) override;
    void Check(Item& item1, Item& item2) override;
};

}  // namespace egg_match
