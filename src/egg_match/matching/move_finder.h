#pragma once

#include <optional>
#include <vector>

#include "egg_match/level/cell.h"

namespace egg_match {

class FieldBoard;
class Item;
class Square;

enum class M3CombineType { LShape, VShape };

/// A swap that the board would accept.
struct Hint {
    std::vector<Item*> items;  // all that take part
    Item* tipItem = nullptr;   // the one to move
    Cell direction;
    M3CombineType type = M3CombineType::LShape;
};

/// Searches a board at rest for a possible move.
class MoveFinder {
public:
    MoveFinder(const FieldBoard& field, bool tutorialItemsOnly) : field(field), tutorialItemsOnly(tutorialItemsOnly) {}

    /// The first move that matches pieces of a colour or swaps two bonuses.
    std::optional<Hint> FindMove(int color) const;
    /// The first multicolour with a neighbour that it may be swapped with.
    std::optional<Hint> FindMulticolorMove() const;
    /// The first two-by-two block of a colour, or nothing.
    std::vector<Item*> FindBlock(int color) const;

private:
    std::optional<Hint> CheckLines(const Square& centre, int color) const;
    std::optional<Hint> CheckMatrix(const Square& centre, int color) const;
    std::optional<Hint> GetCrossCombine(const Square& centre, int color) const;
    std::optional<Hint> CheckBonuses(const Square& centre) const;
    /// The move of the piece at `from` into the centre, when it and the pieces at `others` have the colour.
    std::optional<Hint> CheckMove(const Square& centre, int color, Cell from, const std::vector<Cell>& others) const;

    /// The piece at an offset from the centre, when it counts for a match of the colour.
    Item* CheckSquare(const Square& centre, Cell offset, int color, bool moveThis = false) const;
    Square* GetRelativeSquare(const Square& square, Cell offset) const;

    const FieldBoard& field;
    bool tutorialItemsOnly;
};

}  // namespace egg_match
