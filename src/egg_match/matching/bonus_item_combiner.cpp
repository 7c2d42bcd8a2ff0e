/*
 * Matches the shape of a combine against patterns that FillPatterns collects once, at
 * construction, from the pooler's templates. The object pooler must therefore exist before this
 * object does. GetBonusCombine turns the combine into a Matrix and tries the patterns in stored
 * order, each in its turned variants. The first fit ends the search, so the order set by priority
 * decides between patterns that would both fit.
 */
#include "egg_match/matching/bonus_item_combiner.h"

#include <algorithm>

#include "egg_match/matching/combine.h"
#include "egg_match/matching/item_combine_behaviour.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match/turn/object_pooler.h"

namespace egg_match {

M3ItemsTypes BonusItemCombiner::GetBonusCombine(const Combine& combine, std::vector<Item*>& foundItems,
                                                M3ItemsTypes prioritiseItem) {
    const Matrix compare = Matrix::ConvertCombine(combine.items);
    std::vector<M3ItemsTypes> types;
    foundItems.clear();
    for (const TypeMatrix& pattern : bonusCombinesPatterns) {
        if (IsCombineFound(compare, pattern, types, foundItems)) break;
    }
    return GetCombineType(prioritiseItem, types);
}

bool BonusItemCombiner::IsCombineFound(const Matrix& compare, const TypeMatrix& pattern,
                                       std::vector<M3ItemsTypes>& types, std::vector<Item*>& foundItems) {
    for (const Matrix& variant : pattern.matrices) {
        // A failed comparison leaves `foundItems` empty, so the caller gets no pieces when no
        // pattern fits.
        foundItems = compare.CompareMatrix(variant);
        if (foundItems.empty()) continue;
        types.push_back(pattern.itemType);
        return true;
    }
    return false;
}

M3ItemsTypes BonusItemCombiner::GetCombineType(M3ItemsTypes prioritiseItem, const std::vector<M3ItemsTypes>& types) {
    if (prioritiseItem != M3ItemsTypes::NONE && Contains(types, prioritiseItem)) return prioritiseItem;
    // The highest goes by enum order: of MULTICOLOR and PACKAGE it is PACKAGE.
    return types.empty() ? M3ItemsTypes::NONE : std::ranges::max(types);
}

void BonusItemCombiner::FillPatterns() {
    std::vector<const ItemCombineBehaviour*> behaviours = ObjectPooler::Instance->GetCombineBehaviours();
    std::ranges::stable_sort(behaviours, {}, &ItemCombineBehaviour::priority);
    bonusCombinesPatterns.clear();
    std::vector<std::pair<int, M3ItemsTypes>> gathered;
    for (const ItemCombineBehaviour* behaviour : behaviours) {
        const std::vector<Matrix> shapes = behaviour->GetShapes();
        const std::pair group(behaviour->priority, behaviour->itemType);
        // Only the first behaviour with shapes counts for a pair of priority and type. A second
        // one with the same pair is skipped, while the same type under another priority adds its
        // patterns too.
        if (shapes.empty() || Contains(gathered, group)) continue;
        gathered.push_back(group);
        for (const Matrix& grid : shapes) {
            bonusCombinesPatterns.push_back(RotatePatternMatrices(grid, behaviour->itemType));
        }
    }
}

BonusItemCombiner::TypeMatrix BonusItemCombiner::RotatePatternMatrices(const Matrix& matrix, M3ItemsTypes type) {
    TypeMatrix pattern{type, {}};
    // A stripe's line keeps its axis, so that a row and a column make different stripes.
    for (int quarters = 0; quarters < 4; quarters += IsStriped(type) ? 2 : 1) {
        pattern.matrices.push_back(matrix.RotateMatrix(quarters));
    }
    return pattern;
}

}  // namespace egg_match
