#pragma once

#include <memory>
#include <string>
#include <vector>

#include "egg_match/targets/target_container.h"

namespace egg_match {

class Item;
class LevelData;
class Square;
class TargetCounter;

/// A level's kind of target. It passes what is destroyed on to the level's counters, which decide the result.
class Target {
public:
    virtual ~Target() = default;
    /// The kind of that name; an unknown name gives one that collects pieces.
    static std::shared_ptr<Target> Make(const std::string& name);

    virtual void InitTarget(const LevelData& level);
    int GetDestinationCount() const { return destAmount; }
    /// What it has gathered so far, and what the board in play still lacks.
    int GetDestinationCountSublevel() const { return amount + CountTargetSublevel(); }
    /// What the counter with that icon still lacks.
    int GetCount(std::string_view spriteName) const;
    /// Books a piece or block that has reached a counter's display.
    void FulfillTarget(TargetCounter& counter);
    /// Has every counter count the boards afresh.
    void FulfillTargets() const;
    void DestroyEvent(Item& item) const { CheckItems({&item}); }
    /// What this kind still lacks on all boards, and on the one in play.
    virtual int CountTarget() const;
    virtual int CountTargetSublevel() const { return CountTarget(); }
    bool IsTotalTargetReached() const { return CountTarget() <= 0; }
    bool IsTargetReachedSublevel() const { return CountTargetSublevel() <= 0; }
    virtual bool IsIngredientRequire() const { return false; }
    virtual void CheckTargetItemsAfterDestroy() const {}

    void CheckItems(const std::vector<Item*>& items) const;
    void CheckSquares(const std::vector<Square*>& squares) const;
    void CheckSquare(Square& square) const { CheckSquares({&square}); }

    std::string name;
    std::string description;
    std::vector<SubTargetContainer> subTargetContainers;

protected:
    int amount = 0;
    int destAmount = 0;
};

}  // namespace egg_match
