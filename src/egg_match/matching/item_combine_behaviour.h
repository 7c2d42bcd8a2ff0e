#pragma once

#include "egg_match/level/m3_types.h"
#include "egg_match/matching/matrix.h"
#include "egg_match/prelude.h"

namespace egg_match {

/// On a bonus piece's template: the shapes of the matches that make it.
class ItemCombineBehaviour : public Component {
public:
    void Load(const Element& element) override;

    M3ItemsTypes itemType = M3ItemsTypes::NONE;
    int priority = 0;  // the lowest is tried first
    std::vector<Matrix> matrix;
};

}  // namespace egg_match
