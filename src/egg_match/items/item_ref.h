#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace egg_match {

class Item;

/// A piece for as long as it stays out of the pool. Reaching through one that has gone throws, as a dead handle does.
class ItemRef {
public:
    ItemRef() = default;
    ItemRef(Item* item);
    ItemRef(Item& item) : ItemRef(&item) {}

    static std::vector<ItemRef> To(const std::vector<Item*>& items) { return {items.begin(), items.end()}; }

    /// The piece, or null once it has gone.
    Item* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Item& operator*() const;
    Item* operator->() const { return &**this; }
    bool operator==(const Item* other) const { return Get() == other; }

private:
    engine::Handle<Item> item;
    int instanceID = 0;
};

}  // namespace egg_match
