#pragma once

#include "egg_match/prelude.h"
#include "engine/render/drawable.h"

namespace egg_match {

class Item;

/// What every kind of piece answers.
class IItemInterface {
public:
    /// The effect of `item1`, which is this piece; `item2` is the piece it was swapped with, if any.
    virtual void Destroy(Item& item1, Item* item2) = 0;
    virtual Node& GetSceneObject() const = 0;
    virtual bool IsCombinable() const = 0;
    virtual bool IsExplodable() const = 0;
    virtual void SetExplodable(bool explodable) = 0;
    virtual bool IsStaticOnStart() const = 0;
    virtual void SetOrder(int order, SortingLayer layer = SortingLayer::Default) = 0;
    virtual Item& GetParentItem() = 0;

protected:
    ~IItemInterface() = default;
};

}  // namespace egg_match
