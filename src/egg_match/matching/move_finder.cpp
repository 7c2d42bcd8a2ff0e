/*
 * Looks for a move by treating squares in turn as the centre that a neighbouring piece could move
 * into. FindMove rules out centres that cannot swap, then tries the line, block, cross and bonus
 * checks and returns the first hint found. The three colour checks differ only in the offsets they
 * hand to CheckMove, which asks CheckSquare about each piece and builds the hint. Offsets are
 * relative to the centre, and GetRelativeSquare turns them into squares. FindMulticolorMove and
 * FindBlock are separate searches over the same board, and none of the searches changes it.
 */
#include "egg_match/matching/move_finder.h"

#include <algorithm>

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/item.h"

namespace egg_match {
namespace {

/// Where the moving piece comes from, and where the two that wait for it lie.
struct LineTest {
    // The two pieces lie at pair and pair * 2, both on the same side of the centre.
    Cell from, pair;
};

// In the first eight entries the mover comes in at a right angle to the pair; in the last four it
// comes from the opposite side, closing a gap in a straight line. No entry has from on the pair's
// own side, as one piece would then count both as mover and as part of the pair.
constexpr std::array<LineTest, 12> lineTests{{{stepDown, stepLeft},
                                              {stepUp, stepLeft},
                                              {stepDown, stepRight},
                                              {stepUp, stepRight},
                                              {stepRight, stepUp},
                                              {stepRight, stepDown},
                                              {stepLeft, stepUp},
                                              {stepLeft, stepDown},
                                              {stepLeft, stepRight},
                                              {stepRight, stepLeft},
                                              {stepUp, stepDown},
                                              {stepDown, stepUp}}};

/// Where the moving piece comes from, and the far corner of the block that it completes.
struct BlockTest {
    Cell from, corner;
};

// Each corner appears twice, once for each side of the centre that its block leaves free. With
// corner {-1, -1} the block covers the left and upper neighbours, so the mover can come from below
// or from the right.
constexpr std::array<BlockTest, 8> blockTests{{{stepDown, {-1, -1}},
                                               {stepRight, {-1, -1}},
                                               {stepDown, {1, -1}},
                                               {stepLeft, {1, -1}},
                                               {stepLeft, {1, 1}},
                                               {stepUp, {1, 1}},
                                               {stepUp, {-1, 1}},
                                               {stepRight, {-1, 1}}}};

// A null square gives null, so the result of GetNeighbor can be passed in directly at the edge of
// the board.
Item* MovableItem(const Square* square) {
    return square && square->CanGoOut() ? square->GetItem() : nullptr;
}

bool IsSwappableBonus(const Item* item) {
    return item && IsSpecial(item->currentType) && item->Combinable && item->CombinableWithBonus;
}

}  // namespace

std::optional<Hint> MoveFinder::FindMove(int color) const {
    for (int col = 0; col < field.fieldData->maxCols; ++col) {
        for (int row = 0; row < field.fieldData->maxRows; ++row) {
            const Square& centre = *field.GetSquare(col, row);
            // A move is a swap, so the centre must both give up its own item and accept the new
            // one.
            if (!MovableItem(&centre) || !centre.CanGoInto()) continue;
            // The order decides which hint wins when a centre allows several. A swap of two
            // bonuses comes last, so it is offered only where no colour match was found.
            if (auto hint = CheckLines(centre, color)) return hint;
            if (auto hint = CheckMatrix(centre, color)) return hint;
            if (auto hint = GetCrossCombine(centre, color)) return hint;
            if (auto hint = CheckBonuses(centre)) return hint;
        }
    }
    return std::nullopt;
}

std::optional<Hint> MoveFinder::FindMulticolorMove() const {
    for (const Square* square : field.squaresArray) {
        Item* multicolor = MovableItem(square);
        // MovableItem also yields null for a null entry or an empty square, so both are skipped
        // here.
        if (!multicolor || multicolor->currentType != M3ItemsTypes::MULTICOLOR) continue;
        for (const Cell step : crossSteps) {
            Item* other = MovableItem(square->GetNeighbor(step));
            // The hint moves the multicolour itself, so its direction is the step towards the
            // neighbour, not the reverse as in CheckMove.
            if (other && multicolor->AcceptsSwitch(*other, false, false))
                return Hint{{multicolor, other}, multicolor, step};
        }
    }
    return std::nullopt;
}

std::vector<Item*> MoveFinder::FindBlock(int color) const {
    // Each square is taken as the lower right corner of a block, so the search starts at 1 to
    // leave room for the neighbours above and to the left.
    for (int col = 1; col < field.fieldData->maxCols; ++col) {
        for (int row = 1; row < field.fieldData->maxRows; ++row) {
            std::vector<Item*> block;
            for (const Cell offset : {stepUp + stepLeft, stepUp, stepLeft, Cell{}}) {
                // The pieces need not be free to move, as moveThis stays false: the block already
                // lies there complete.
                if (Item* item = CheckSquare(*field.GetSquare(col, row), offset, color)) block.push_back(item);
            }
            // A square that fails adds nothing to the list, so only a size of 4 means that all
            // corners have the colour.
            if (block.size() == 4) return block;
        }
    }
    return {};
}

std::optional<Hint> MoveFinder::CheckLines(const Square& centre, int color) const {
    for (const auto& [from, pair] : lineTests) {
        // For {stepDown, stepLeft} the piece below the centre moves up and joins the two pieces
        // one and two squares to the left.
        if (auto hint = CheckMove(centre, color, from, {pair, pair * 2})) return hint;
    }
    return std::nullopt;
}

std::optional<Hint> MoveFinder::CheckMatrix(const Square& centre, int color) const {
    for (const auto& [from, corner] : blockTests) {
        // The centre is the fourth cell of the block. Corner {1, -1} gives the offsets {1, -1},
        // {1, 0} and {0, -1}.
        if (auto hint = CheckMove(centre, color, from, {corner, {corner.col, 0}, {0, corner.row}})) return hint;
    }
    return std::nullopt;
}

std::optional<Hint> MoveFinder::GetCrossCombine(const Square& centre, int color) const {
    for (const Cell from : crossSteps) {
        // The two waiting pieces are opposite neighbours of the centre, so the mover lands between
        // them.
        if (auto hint = CheckMove(centre, color, from, {from.Turned(), -from.Turned()})) {
            // A hint starts as LShape, so this is the one check that has to set the type.
            hint->type = M3CombineType::VShape;
            return hint;
        }
    }
    return std::nullopt;
}

// Colour plays no part here. FindMove has already made sure that the centre's item can leave its
// square; the neighbour is tested by MovableItem.
std::optional<Hint> MoveFinder::CheckBonuses(const Square& centre) const {
    Item* bonus = centre.GetItem();
    if (!IsSwappableBonus(bonus)) return std::nullopt;
    for (const Cell step : crossSteps) {
        Item* other = MovableItem(centre.GetNeighbor(step));
        if (IsSwappableBonus(other)) return Hint{{other, bonus}, other, -step};
    }
    return std::nullopt;
}

std::optional<Hint> MoveFinder::CheckMove(const Square& centre, int color, Cell from,
                                          const std::vector<Cell>& others) const {
    Item* mover = CheckSquare(centre, from, color, true);
    if (!mover) return std::nullopt;
    // The mover goes first in items, and its direction is the reverse of from: a piece that lies
    // below the centre moves up.
    Hint hint{{mover}, mover, -from};
    for (const Cell offset : others) {
        Item* item = CheckSquare(centre, offset, color);
        if (!item) return std::nullopt;
        hint.items.push_back(item);
    }
    return hint;
}

Item* MoveFinder::CheckSquare(const Square& centre, Cell offset, int color, bool moveThis) const {
    const Square* square = GetRelativeSquare(centre, offset);
    Item* item = square ? square->GetItem() : nullptr;
    if (!item || !item->CanMatch() || item->GetColor() != color) return nullptr;
    // The item was read from the square, so square cannot be null here. Only the mover has to be
    // able to leave; the waiting pieces stay where they are.
    if ((tutorialItemsOnly && !item->tutorialItem) || (moveThis && !square->CanGoOut())) return nullptr;
    return item;
}

Square* MoveFinder::GetRelativeSquare(const Square& square, Cell offset) const {
    // Walks there step by step, as a restricted direction on the way puts a square out of reach.
    Square* reached = field.GetSquare(square.GetCell());
    while (reached && offset != Cell{}) {
        // Columns are walked before rows: {-1, -1} goes left and then up, and {2, 0} takes two
        // steps to the right. A missing neighbour on the way ends the walk with null.
        const Cell step =
            offset.col != 0 ? Cell{std::clamp(offset.col, -1, 1), 0} : Cell{0, std::clamp(offset.row, -1, 1)};
        reached = reached->GetNeighbor(step);
        offset = offset - step;
    }
    return reached;
}

}  // namespace egg_match
