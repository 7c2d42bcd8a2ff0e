#pragma once

#include <vector>

#include "egg_match/level/cell.h"
#include "egg_match/level/m3_types.h"

namespace egg_match {

class Item;

/// Pieces of one colour that are destroyed together, and the bonus they leave behind.
class Combine {
public:
    /// Adds a member and counts it along its row or its column.
    void AddingItem(Item& item);
    Combine& ConvertToCombine(const std::vector<Item*>& members);

    bool IsLine() const { return hCount >= shortestLine || vCount >= shortestLine; }
    bool Contains(const Item* item) const;

    static constexpr int shortestLine = 3;

    std::vector<Item*> items;
    int hCount = 0;
    int vCount = 0;
    int color = 0;
    M3ItemsTypes nextType = M3ItemsTypes::NONE;

private:
    /// Measures a finished group, whose members came in any order.
    void CorrectCombine();

    Cell latestItemPositionH = noCell;
    Cell latestItemPositionV = noCell;
    Item* addingItem = nullptr;
};

}  // namespace egg_match
