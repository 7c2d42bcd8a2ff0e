/*
 * Reads a level and prepares the copy that is played. Load fills in the stored values; DeepCopy
 * adds the kinds of target and a target object of its own; InitTargetObjects then needs both to
 * build the counters. SetSquareTarget raises those counters as blocks are marked, and the queries
 * at the end answer from them.
 */
#include "egg_match/level/level_data.h"

#include <algorithm>

#include "egg_match/board/square.h"
#include "egg_match/items/item.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/linq_utils.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"

namespace egg_match {

void LevelData::Load(const Element& element) {
    element.Read("target", target.name);
    element.Read("limitType", limitType);
    element.Read("limit", limit);
    element.Read("colorLimit", colorLimit);
    element.Read("star1", star1);
    element.Read("star2", star2);
    element.Read("star3", star3);
    element.Read("enableMarmalade", enableMarmalade);
    for (const Element& child : element.children) {
        if (child.tag == "SubTarget") subTargetsContainers.push_back({child.Text("template"), child.Get("count", 0)});
        if (child.tag != "Field") continue;
        FieldData field;
        field.Load(child);
        // Boards without squares are dropped and take no number. If the second of three is empty,
        // the third becomes sublevel 2.
        field.subLevel = static_cast<int>(fields.size()) + 1;
        if (!field.levelSquares.empty()) fields.push_back(std::move(field));
    }
}

LevelData LevelData::DeepCopy(int level) const {
    LevelData copy = *this;
    // The kinds must be loaded before the search below. If none has the target's name, the copy
    // keeps the target as stored, with just its name read from the level.
    copy.LoadTargetObject();
    copy.levelNum = level;
    copy.hashCode = NextHashCode();
    copy.Name = "Level " + std::to_string(level);
    const auto kind = std::ranges::find(copy.targetEditorArray, target.name, &TargetContainer::name);
    if (kind != copy.targetEditorArray.end()) copy.target = *kind;
    // The member copy shares the pointer with the stored level, so a new object keeps one play
    // from changing another's.
    copy.targetObject = Target::Make(target.name);
    return copy;
}

void LevelData::CheckLayers() {
    for (FieldData& field : fields) field.ConvertToLayered();
}

void LevelData::LoadTargetObject() {
    // A copied level brings its list along, and without clearing it each kind would appear twice.
    targetEditorArray.clear();
    const Element* kinds = Templates::Find("Levels/TargetEditorScriptable");
    if (!kinds) return;
    for (const Element& kind : kinds->children) targetEditorArray.emplace_back().Load(kind);
}

void LevelData::InitTargetObjects(bool forPlay) {
    if (forPlay) {
        TargetCounters.clear();
        const Element* list = Templates::Find("Levels/Targets/TargetLevel" + std::to_string(levelNum));
        // A missing list is logged and the loop is skipped, which leaves the level without
        // counters.
        if (!list) Log::Error("{} has no target list", Name);
        for (std::size_t i = 0; list && i < list->children.size(); ++i) {
            TargetObject entry;
            entry.Load(list->children[i]);
            // The type is an index into the kinds, so with five kinds 0 to 4 are accepted. Other
            // entries are reported and skipped.
            if (entry.targetType < 0 || entry.targetType >= std::ssize(targetEditorArray)) {
                list->children[i].Error("there is no such kind of target");
                continue;
            }
            const TargetContainer& kind = targetEditorArray[entry.targetType];
            // A count of zero is kept for kinds that take theirs from the level, since
            // SetSquareTarget can raise it as blocks are marked. For other kinds such an entry
            // gets no counter.
            if (kind.setCount == M3SetCount::FromLevel || entry.count > 0)
                TargetCounters.emplace_back(kind, entry, *this);
        }
    }
    targetObject->subTargetContainers = subTargetsContainers;
    if (subTargetsContainers.empty()) {
        Log::Error("set {} more than 0", target.name);
    } else {
        targetObject->InitTarget(*this);
    }
}

void LevelData::SetSquareTarget(Square& block) {
    // The loop doesn't stop at a match: each counter for this block type goes up by one, and the
    // last match decides `isSquareToClear`.
    for (TargetCounter& counter : TargetCounters) {
        if (counter.targetTemplate != EnumName(block.type)) continue;
        counter.changeCount(1);
        block.isTarget = true;
        block.isSquareToClear = counter.collectingAction == M3CollectingTypes::Clear;
    }
}

void LevelData::SetItemTarget(Item& item) const {
    // An item counts as a target by the sprite it shows at this moment, so a later change of
    // sprite needs a new call.
    item.isTarget = Contains(GetTargetSprites(), item.GetSprite());
}

std::vector<TargetCounter*> LevelData::GetTargetsByAction(M3CollectingTypes action) {
    return Where(GetTargetContainersForUI(),
                 [=](const TargetCounter* counter) { return counter->collectingAction == action; });
}

std::vector<TargetCounter*> LevelData::GetTargetContainersForUI() {
    std::vector<TargetCounter*> counters;
    // The pointers lead into the vector itself and become invalid when InitTargetObjects rebuilds
    // it.
    for (TargetCounter& counter : TargetCounters) counters.push_back(&counter);
    return counters;
}

std::vector<Sprite> LevelData::GetTargetSprites() const {
    std::vector<Sprite> sprites;
    for (const TargetCounter& counter : TargetCounters) {
        sprites.insert(sprites.end(), counter.extraObjects.begin(), counter.extraObjects.end());
    }
    return sprites;
}

const TargetCounter* LevelData::GetFirstTarget(bool skipStars) const {
    for (const TargetCounter& counter : TargetCounters) {
        if (!skipStars || !counter.IsStars()) return &counter;
    }
    // Null when there are no counters, or when stars are skipped and nothing else is counted, so
    // callers must check.
    return nullptr;
}

bool LevelData::IsTargetByActionExist(M3CollectingTypes action) const {
    return std::ranges::count(TargetCounters, action, &TargetCounter::collectingAction) > 0;
}

bool LevelData::IsTargetByNameExist(std::string_view name) const {
    return std::ranges::any_of(TargetCounters,
                               [=](const TargetCounter& counter) { return counter.targetLevel.name == name; });
}

bool LevelData::IsTotalTargetReached() {
    // With no counters this is true, as all_of is for an empty range, and the same holds for the
    // sublevel check below.
    return std::ranges::all_of(TargetCounters, &TargetCounter::IsTotalTargetReached);
}

bool LevelData::IsTargetReachedSublevel() {
    return std::ranges::all_of(TargetCounters, &TargetCounter::IsTargetReachedSublevel);
}

bool LevelData::WaitForMoveOut() const {
    return std::ranges::any_of(TargetCounters, &TargetCounter::NotFinishUntilMoveOut);
}

}  // namespace egg_match
