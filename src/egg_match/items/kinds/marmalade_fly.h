#pragma once

#include "egg_match/items/i_long_destroyable.h"
#include "egg_match/items/item.h"

namespace egg_match {

/// A chick of a marmalade piece: it flutters up, picks a target and dives at it.
class MarmaladeFly : public Component, public ILongDestroyable {
public:
    void Load(const Element& element) override;

    /// `side` is 1 to take off to the right and -1 to the left.
    void StartFly(Item& owner, float side);
    bool IsAnimationFinished() const override { return !Running(); }

    std::vector<Cell> targets;                       // squares that the level wants it to aim at
    M3ItemsTypes nextItemType = M3ItemsTypes::NONE;  // the bonus it carries
    bool setJelly = false;

private:
    Routine Fly(float side);
    /// Reserves the nearest of the most wanted targets; false when the board has none.
    bool FindTarget();
    IMarmaladeTargetable* GetTarget() const;
    bool MarmaladeCondition(const IMarmaladeTargetable& candidate) const;
    void ReachItem();
    void DestroyMarmalade();

    float animationTime = 0.25f;  // seconds
    Vec2 startDirection{0};
    Item* thisItem = nullptr;
    ItemRef targetItem;
    Square* targetSquare = nullptr;
};

}  // namespace egg_match
