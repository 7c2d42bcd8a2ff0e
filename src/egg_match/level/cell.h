#pragma once

#include <array>

namespace egg_match {

/// A place on a board, or a step between two places. Row 0 is the top row, so a step down is positive.
struct Cell {
    int col = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell other) const { return {col + other.col, row + other.row}; }
    constexpr Cell operator-(Cell other) const { return {col - other.col, row - other.row}; }
    constexpr Cell operator-() const { return {-col, -row}; }
    constexpr Cell operator*(int times) const { return {col * times, row * times}; }

    /// The same step after a quarter turn clockwise.
    constexpr Cell Turned() const { return {-row, col}; }
};

inline constexpr Cell noCell{-1, -1};
inline constexpr Cell stepDown{0, 1};
inline constexpr Cell stepUp{0, -1};
inline constexpr Cell stepLeft{-1, 0};
inline constexpr Cell stepRight{1, 0};

/// The order in which neighbours are always looked at.
inline constexpr std::array crossSteps{stepDown, stepUp, stepLeft, stepRight};

}  // namespace egg_match
