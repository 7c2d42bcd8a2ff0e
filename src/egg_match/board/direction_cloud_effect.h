#pragma once

#include <vector>

namespace egg_match {

class Square;

/// Sorts a board's squares into the groups whose pieces nudge together to show which way they fall.
class DirectionCloudEffect {
public:
    /// Fills every square's `squaresGroup`. Runs across the flow that are shorter than `threshold` join a neighbour.
    static void SetGroupSquares(const std::vector<Square*>& squares, int threshold);
};

}  // namespace egg_match
