#include "egg_match/matching/bonus_item_combiner.h"

#include <algorithm>

#include "egg_match/matching/combine.h"
#include "egg_match/matching/item_combine_behaviour.h"
#include "egg_match/turn/object_pooler.h"

namespace egg_match {

M3ItemsTypes BonusItemCombiner::GetBonusCombine(const Combine& combine, std::vector<Item*>& foundItems) {
    const Matrix compare = Matrix::ConvertCombine(combine.items);
    for (const TypeMatrix& pattern : bonusCombinesPatterns) {
        for (const Matrix& variant : pattern.matrices) {
            foundItems = compare.CompareMatrix(variant);
            if (!foundItems.empty()) return pattern.itemType;
        }
    }
    foundItems.clear();
    return M3ItemsTypes::NONE;
}

void BonusItemCombiner::FillPatterns() {
    std::vector<const ItemCombineBehaviour*> behaviours = ObjectPooler::Instance->GetCombineBehaviours();
    std::ranges::stable_sort(behaviours, {}, &ItemCombineBehaviour::priority);
    bonusCombinesPatterns.clear();
    for (const ItemCombineBehaviour* behaviour : behaviours) {
        for (const Matrix& grid : behaviour->matrix) {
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
