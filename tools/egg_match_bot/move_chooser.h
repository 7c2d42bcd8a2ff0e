#pragma once

#include <optional>
#include <vector>

#include "egg_match/level/cell.h"
#include "engine/core/random.h"

namespace egg_match {

class Item;
class Square;

struct Move {
    Cell from, to;
};

/// Picks swaps as an attentive player might: by what each does at once for the goals, overlooking some of them.
class MoveChooser {
public:
    explicit MoveChooser(std::uint64_t seed) : dice(seed) {}

    /// Nothing when the board has no possible move.
    std::optional<Move> Choose();

private:
    /// Nothing for a swap that would be refused.
    static std::optional<float> Worth(Item& dragged, Item& other);
    static float WorthOfHit(const Square& square, bool byBonus);
    static float WorthOfFiring(const Item& bonus);

    engine::RandomSource dice;
};

}  // namespace egg_match
