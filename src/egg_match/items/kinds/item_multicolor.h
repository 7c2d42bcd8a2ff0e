#pragma once

#include "egg_match/items/i_long_destroyable.h"
#include "egg_match/items/item.h"

namespace egg_match {

/// The rainbow egg, whose lightning strikes every piece of one colour.
class ItemMulticolor : public Item, public ILongDestroyable {
public:
    void Destroy(Item& item1, Item* item2) override;
    void Check(Item& item1, Item& item2) override;
    void InitItem() override;
    void OnDisable() override { ReportFinished(); }
    bool IsAnimationFinished() const override { return !started; }

private:
    void Begin(Routine effect);
    Routine DestroyColor(int color);
    /// Turns the plain pieces of a colour into a bonus and, unless that is a marmalade, sets them off.
    Routine SetTypeByColor(M3ItemsTypes type, int color);
    Routine DestroyDoubleMulticolor(Item* other);
    /// Strikes the pieces two at a time, passing over those that have gone meanwhile.
    Routine IterateItems(std::vector<ItemRef> items, std::function<void(Item&)> iterateItem);
    void Strike(const Item& item) const;

    bool started = false;
    bool jellySpread = false;
};

}  // namespace egg_match
