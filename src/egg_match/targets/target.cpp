/*
 * Defines the kinds of goal and how each works out what is still missing. Make picks the kind by
 * name, InitTarget sums up the amount asked for, and the count methods then read the current
 * level. Progress itself is kept in the level's TargetCounters, which the methods of Target pass
 * work on to.
 */
#include "egg_match/targets/target.h"

#include "egg_match/board/field_board.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {
namespace {

LevelData& Level() {
    return LevelManager::Instance->levelData;
}

// Adds nothing of its own: the counting of Target is enough.
class CollectItems : public Target {};

class Ingredients : public Target {
    bool IsIngredientRequire() const override { return true; }
    void CheckTargetItemsAfterDestroy() const override { LevelManager::Instance->CheckBottom(); }
};

class Stars : public Target {
    // Here destAmount is the number of a star, not a quantity, so InitTarget must have run. With a
    // threshold of 3000 and a score of 2200, 800 are missing; a higher score gives 0.
    int CountTarget() const override { return std::max(Level().StarScore(destAmount) - LevelManager::Score, 0); }
};

/// A kind that counts the blocks of its own name.
class BlockTarget : public Target {
    int CountTarget() const override {
        int blocks = 0;
        // Adds up all boards of the level, whereas CountTargetSublevel looks at the current one
        // alone.
        for (const Handle<FieldBoard>& board : LevelManager::Instance->fieldBoards)
            blocks += board->CountSquaresByType(name);
        return blocks;
    }
    int CountTargetSublevel() const override { return LevelManager::Instance->field().CountSquaresByType(name); }
};

class SolidBlock : public BlockTarget {};

class SugarSquare : public BlockTarget {};

class JellyBlock : public BlockTarget {
    void InitTarget(const LevelData& level) override {
        // The base version comes first because it writes the description that the next line
        // replaces.
        Target::InitTarget(level);
        description = "Spread the jelly everywhere";
    }
};

std::shared_ptr<Target> MakeKind(const std::string& name) {
    if (name == "Ingredients") return std::make_shared<Ingredients>();
    if (name == "JellyBlock") return std::make_shared<JellyBlock>();
    if (name == "SolidBlock") return std::make_shared<SolidBlock>();
    if (name == "SugarSquare") return std::make_shared<SugarSquare>();
    if (name == "Stars") return std::make_shared<Stars>();
    // Any name not listed above becomes a plain collecting goal, so a misspelt name raises no
    // error.
    return std::make_shared<CollectItems>();
}

}  // namespace

std::shared_ptr<Target> Target::Make(const std::string& name) {
    std::shared_ptr<Target> target = MakeKind(name);
    // The name is more than a label: BlockTarget counts squares by it, and CountTarget finds its
    // counters with it.
    target->name = name;
    return target;
}

void Target::InitTarget(const LevelData& level) {
    description = level.target.description;
    // Both start from zero, so calling this again does not add to an earlier sum. Subtargets of 10
    // and 5 give a destAmount of 15.
    amount = destAmount = 0;
    for (const SubTargetContainer& subTarget : subTargetContainers) destAmount += subTarget.count;
}

int Target::CountTarget() const {
    int missing = 0;
    for (const TargetCounter& counter : Level().TargetCounters) {
        // Several counters can share one target, so their counts are added up.
        if (counter.targetLevel.name == name) missing += counter.count;
    }
    return missing;
}

int Target::GetCount(std::string_view spriteName) const {
    for (const TargetCounter& counter : Level().TargetCounters) {
        if (counter.extraObject.Name() == spriteName) return counter.count;
    }
    return 0;
}

void Target::FulfillTarget(TargetCounter& counter) {
    // The counter goes down in any case, but amount rises only if the counter belongs to this
    // target.
    if (counter.targetLevel.name == name) ++amount;
    counter.changeCount(-1);
}

void Target::FulfillTargets() const {
    // The returned counts are dropped; the calls are made for what GetCount does besides.
    for (TargetCounter& counter : Level().TargetCounters) counter.GetCount(false);
}

void Target::CheckItems(const std::vector<Item*>& items) const {
    // Goes to all counters of the level, not just those of this target.
    for (TargetCounter& counter : Level().TargetCounters) counter.CheckTarget(items);
}

void Target::CheckSquares(const std::vector<Square*>& squares) const {
    for (TargetCounter& counter : Level().TargetCounters) counter.CheckTarget(squares);
}

}  // namespace egg_match
