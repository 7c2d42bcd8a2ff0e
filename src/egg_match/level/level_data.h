#pragma once

#include <memory>
#include <string>
#include <vector>

#include "egg_match/level/field_data.h"
#include "egg_match/targets/target_counter.h"

namespace egg_match {

class Item;
class Square;
class Target;

/// One level: its boards, limit, colours, star scores and targets. Play works on a copy of what is stored.
class LevelData {
public:
    /// Reads a `<Level>`; docs/egg_match.md describes it.
    void Load(const engine::Element& element);

    LevelData DeepCopy(int level) const;
    LevelData DeepCopyForPlay(int level) const { return DeepCopy(level); }
    void CheckLayers();
    void LoadTargetObject();
    /// Sets up the target kind and, for play, one counter for each entry of the level's target list.
    void InitTargetObjects(bool forPlay);

    FieldData& GetField() { return fields.at(currentSublevelIndex); }
    bool IsTimed() const { return limitType == M3LIMIT::TIME; }
    /// The score that gives the first, second or third star.
    int StarScore(int star) const { return star <= 1 ? star1 : star == 2 ? star2 : star3; }

    /// Marks a new block that a target counts, and raises that target's count.
    void SetSquareTarget(Square& block);
    void SetItemTarget(Item& item) const;

    std::vector<TargetCounter>& GetTargetCounters() { return TargetCounters; }
    std::vector<TargetCounter*> GetTargetsByAction(M3CollectingTypes action);
    std::vector<TargetCounter*> GetTargetContainersForUI();
    std::vector<engine::Sprite> GetTargetSprites() const;
    const TargetCounter* GetFirstTarget(bool skipStars) const;
    bool IsTargetByActionExist(M3CollectingTypes action) const;
    bool IsTargetByNameExist(std::string_view name) const;
    bool IsTotalTargetReached();
    bool IsTargetReachedSublevel();
    /// Whether the level goes on until its limit is used up, even with every target met.
    bool WaitForMoveOut() const;

    std::string Name;
    int levelNum = 0;
    int hashCode = 0;
    std::vector<FieldData> fields;
    int currentSublevelIndex = 0;

    M3LIMIT limitType = M3LIMIT::MOVES;
    int limit = 25;  // moves or seconds left
    int colorLimit = 5;
    int star1 = 100;
    int star2 = 300;
    int star3 = 500;
    bool enableMarmalade = false;

    TargetContainer target;
    std::shared_ptr<Target> targetObject;
    std::vector<TargetContainer> targetEditorArray;  // every kind of target
    std::vector<SubTargetContainer> subTargetsContainers;
    std::vector<TargetCounter> TargetCounters;
};

}  // namespace egg_match
