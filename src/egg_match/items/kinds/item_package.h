#pragma once

#include "egg_match/items/i_long_destroyable.h"
#include "egg_match/items/item.h"

namespace egg_match {

/// A gift that swells and blasts the squares around it, while nothing falls.
class ItemPackage : public Item, public ILongDestroyable {
public:
    void Destroy(Item& item1, Item* item2) override;
    void Check(Item& item1, Item& item2) override;
    void InitItem() override;
    bool IsAnimationFinished() const override { return !started; }

private:
    Routine DestroyPackage();

    bool started = false;
};

}  // namespace egg_match
