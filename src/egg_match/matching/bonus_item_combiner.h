#pragma once

#include <vector>

#include "egg_match/level/m3_types.h"
#include "egg_match/matching/matrix.h"

namespace egg_match {

class Combine;

/// Tells which bonus the shape of a combine makes, by the patterns drawn on the bonus pieces' templates.
class BonusItemCombiner {
public:
    BonusItemCombiner() { FillPatterns(); }

    /// The bonus of the first pattern that fits, in order of priority; `foundItems` gets the pieces it covers.
    M3ItemsTypes GetBonusCombine(const Combine& combine, std::vector<Item*>& foundItems, M3ItemsTypes prioritiseItem);
    /// The preferred bonus if it is among `types`, else the highest of them.
    static M3ItemsTypes GetCombineType(M3ItemsTypes prioritiseItem, const std::vector<M3ItemsTypes>& types);

private:
    /// One pattern in each of the ways it may be turned.
    struct TypeMatrix {
        M3ItemsTypes itemType;
        std::vector<Matrix> matrices;
    };

    void FillPatterns();
    /// Adds the pattern's bonus to `types` when one of its variants fits.
    static bool IsCombineFound(const Matrix& compare, const TypeMatrix& pattern, std::vector<M3ItemsTypes>& types,
                               std::vector<Item*>& foundItems);
    static TypeMatrix RotatePatternMatrices(const Matrix& matrix, M3ItemsTypes type);

    std::vector<TypeMatrix> bonusCombinesPatterns;
};

}  // namespace egg_match
