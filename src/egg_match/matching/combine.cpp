/*
 * Gathers pieces into a group and keeps its width and height. AddingItem counts step by step and
 * suits pieces that come in order along a line; ConvertToCombine takes any order, so
 * CorrectCombine overwrites those counts.
 */
#include "egg_match/matching/combine.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "egg_match/board/square.h"
#include "egg_match/items/item.h"

namespace egg_match {

void Combine::AddingItem(Item& item) {
    const Cell at = item.square->GetCell();
    if (!addingItem || at.col != addingItem->square->col) {
        hCount = latestItemPositionH != noCell && at.row != latestItemPositionH.row ? 1 : hCount + 1;
        latestItemPositionH = at;
    } else if (at.row != addingItem->square->row) {
        vCount = latestItemPositionV != noCell && at.col != latestItemPositionV.col ? 1 : vCount + 1;
        latestItemPositionV = at;
    }
    // The first piece of a column is counted in `hCount`, so `vCount` is lifted to 1 here; three
    // pieces down a column then give 1, 2, 3.
    vCount = std::max(vCount, 1);
    addingItem = &item;
    color = item.GetColor();
    items.push_back(&item);
}

Combine& Combine::ConvertToCombine(const std::vector<Item*>& members) {
    for (Item* item : members) AddingItem(*item);
    CorrectCombine();
    return *this;
}

bool Combine::Contains(const Item* item) const {
    return std::ranges::find(items, item) != items.end();
}

void Combine::CorrectCombine() {
    using Counts = std::map<int, int>;
    Counts perColumn, perRow;
    for (const Item* item : items) {
        ++perColumn[item->square->col];
        ++perRow[item->square->row];
    }
    hCount = static_cast<int>(perColumn.size());
    vCount = static_cast<int>(perRow.size());
    // Equal spans may be a staircase: (0,0), (1,0), (1,1), (2,1), (2,2) span three columns and
    // three rows, but none holds more than two cells, so both counts become 2 and IsLine is false.
    if (hCount == vCount && !items.empty()) {
        hCount = std::ranges::max_element(perRow, {}, &Counts::value_type::second)->second;
        vCount = std::ranges::max_element(perColumn, {}, &Counts::value_type::second)->second;
    }
}

}  // namespace egg_match
