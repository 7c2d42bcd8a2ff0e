#pragma once

#include "egg_match/items/i_long_destroyable.h"
#include "egg_match/items/item.h"

namespace egg_match {

class MarmaladeFly;

/// A nestling: its chicks fly off to crack other pieces, and its shell waits on the square until they have.
class ItemMarmalade : public Item, public ILongDestroyable {
public:
    void OnCreate() override;
    void Destroy(Item& item1, Item* item2) override;
    void Check(Item& item1, Item& item2) override;
    void InitItem() override;
    bool IsAnimationFinished() const override { return !destroyStarted; }

    bool noMarmaladeLaunch = false;

private:
    Routine CreateMarmalade(M3ItemsTypes itemsType);

    std::vector<Handle<MarmaladeFly>> marmalades;
    bool destroyStarted = false;
};

}  // namespace egg_match
