/*
 * Scans the rows and then the columns into runs of one colour, and turns runs of three or more
 * into matches. `match3Combines` and `dic` point into `runs`, so all three are cleared together
 * and the pointers hold only until the next scan. CheckCombines first merges crossing lines, then
 * gives each remaining line its bonus and cuts it down to the pieces that count. GetCombinedItems
 * builds on this and can pass the bonus on to one piece of the match.
 */
#include "egg_match/matching/combine_manager.h"

#include <algorithm>

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

/// The longest unbroken row or column of a group, by preference along the group's longer side.
std::vector<Item*> CutToLine(const Combine& combine) {
    const Matrix shape = Matrix::ConvertCombine(combine.items);
    const bool rowFirst = combine.hCount >= combine.vCount;
    std::vector<Item*> line = shape.GetLinearMatrix(rowFirst ? stepRight : stepDown);
    // Both directions may fall short of three; CheckCombines then drops the group.
    return line.size() >= Combine::shortestLine ? line : shape.GetLinearMatrix(rowFirst ? stepDown : stepRight);
}

}  // namespace

std::vector<Combine> CombineManager::GetCombines(const FieldBoard& field, std::vector<Combine>& allFoundCombines,
                                                 M3ItemsTypes prioritise) {
    std::vector<Combine> combines = GetCombines(field, prioritise);
    allFoundCombines.clear();
    for (const Combine* line : match3Combines) allFoundCombines.push_back(*line);
    return combines;
}

std::vector<Combine> CombineManager::GetCombines(const FieldBoard& field, M3ItemsTypes prioritise) {
    prioritiseItem = prioritise;
    runs.clear();
    match3Combines.clear();
    dic.clear();
    Scan(field, stepRight);
    Scan(field, stepDown);
    return CheckCombines(dic, match3Combines);
}

void CombineManager::Scan(const FieldBoard& field, Cell step) {
    const bool vChecking = step == stepDown;
    const int lines = vChecking ? field.fieldData->maxCols : field.fieldData->maxRows;
    for (int line = 0; line < lines; ++line) {
        Combine* run = nullptr;
        for (Cell at = vChecking ? Cell{line, 0} : Cell{0, line}; field.GetSquare(at); at = at + step) {
            Item* item = field.GetSquare(at)->GetItem();
            if (!item || !item->CanMatch()) continue;
            const Item* before = vChecking ? item->GetTopItem() : item->GetLeftItem();
            // A deque keeps its elements in place when it grows at the end, so pointers already
            // stored to earlier runs stay valid.
            if (!before || !before->CanMatch() || before->GetColor() != item->GetColor()) run = &runs.emplace_back();
            run->AddingItem(*item);
            // The column pass overwrites the row pass, so in the end a piece maps to its column
            // run.
            dic[item] = run;
            // Testing for exactly three lists a run once; the pointer still sees the pieces added
            // later.
            if (run->items.size() == Combine::shortestLine) match3Combines.push_back(run);
        }
    }
}

std::vector<Combine> CombineManager::CheckCombines(const ItemMap& d, const std::vector<const Combine*>& foundCombines) {
    prioritiseItem = M3ItemsTypes::NONE;
    std::vector<Combine> result;
    std::vector<const Combine*> merged;
    for (const Combine* combine : foundCombines) {
        for (const Item* item : combine->items) {
            const auto entry = d.find(item);
            if (entry == d.end()) continue;
            const Combine* other = entry->second;
            // With the map from Scan, a row finds the column that crosses it, while a column finds
            // itself and is passed over. A line merges once at most: a second column across the
            // same row is left for the loop below.
            if (other == combine || !other->IsLine() || Contains(merged, combine) || Contains(merged, other)) continue;
            merged.insert(merged.end(), {combine, other});
            result.push_back(MergeCombines(*combine, *other));
        }
    }
    for (const Combine* found : foundCombines) {
        if (Contains(merged, found) || found->items.empty()) continue;
        Combine combine = *found;
        std::vector<Item*> foundItems;
        combine.items = SetNextItemType(combine, foundItems) != M3ItemsTypes::NONE ? foundItems : CutToLine(combine);
        if (combine.items.size() >= Combine::shortestLine) result.push_back(std::move(combine));
    }
    return result;
}

Combine CombineManager::MergeCombines(const Combine& comb1, const Combine& comb2) {
    Combine merged = comb1;
    // The crossing piece is in both lines, hence the minus one: a row of 3 by 1 and a column of 1
    // by 3 give 3 by 3. That piece also stays in `items` twice; ConvertCombine drops the repeat
    // when it builds the shape.
    merged.hCount += comb2.hCount - 1;
    merged.vCount += comb2.vCount - 1;
    merged.items.insert(merged.items.end(), comb2.items.begin(), comb2.items.end());
    std::vector<Item*> foundItems;
    SetNextItemType(merged, foundItems);
    return merged;
}

M3ItemsTypes CombineManager::SetNextItemType(Combine& combine, std::vector<Item*>& foundItems) {
    return combine.nextType = bonusItemCombiner.GetBonusCombine(combine, foundItems, prioritiseItem);
}

std::vector<std::vector<Item*>> CombineManager::GetCombinedItems(const FieldBoard& field, bool setNextItemType) {
    const LevelManager& manager = *LevelManager::Instance;
    std::vector<std::vector<Item*>> groups;
    for (const Combine& combine : GetCombines(field)) {
        if (setNextItemType && combine.nextType != M3ItemsTypes::NONE) {
            // The dragged piece is preferred, or the switched one when the dragged piece has
            // another colour. If the piece chosen this way is null or outside the match, a random
            // member gets the bonus.
            Item* moved = manager.lastDraggedItem.Get();
            if (moved && moved->GetColor() != combine.color) moved = manager.lastSwitchedItem.Get();
            (combine.Contains(moved) ? moved : NextRandom(combine.items))->nextType = combine.nextType;
        }
        groups.push_back(combine.items);
    }
    return groups;
}

}  // namespace egg_match
