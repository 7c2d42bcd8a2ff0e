// What the rest of the game asks a board.
#include <cmath>

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/i_long_destroyable.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {

// On a board of 9 by 9, column -1 of row 9 gives column 0 of row 8 with `safe`, and null without.
// A hole is returned like any other square, so callers have to check IsNone where it matters.
Square* FieldBoard::GetSquare(int col, int row, bool safe) const {
    Cell at{col, row};
    if (safe) at = {std::clamp(col, 0, fieldData->maxCols - 1), std::clamp(row, 0, fieldData->maxRows - 1)};
    return fieldData->Contains(at) ? squaresArray[fieldData->IndexOf(at)] : nullptr;
}

Square* FieldBoard::GetSquareAt(Vec2 world) const {
    const Vec2 offset = Vec2(GameField->WorldToLocal({world, 0})) - firstSquarePosition;
    // Reverses the placing in CreateSquare. Rounding picks the square whose middle is nearest:
    // with squares of width 1, an offset of 1.4 is column 1 and 1.6 is column 2. Rows count
    // downwards, hence the minus.
    return GetSquare(static_cast<int>(std::lround(offset.x / squareWidth)),
                     static_cast<int>(std::lround(-offset.y / squareHeight)));
}

Vec2 FieldBoard::GetPosition() const {
    return At("Pivot").Position();
}

// The top block decides. Holes are not filtered out here.
std::vector<Square*> FieldBoard::GetSquares(bool withUndestroyble) const {
    return Where(squaresArray, [=](const Square* square) { return withUndestroyble || !square->IsUndestroyable(); });
}

std::vector<Square*> FieldBoard::GetFieldSeqment(Cell topLeft, Cell bottomRight) const {
    // Corners may lie outside the board, which adds nothing; corners given the wrong way round
    // yield an empty list.
    return Where(squaresArray, [=](const Square* square) {
        return !square->IsNone() && square->col >= topLeft.col && square->col <= bottomRight.col &&
               square->row >= topLeft.row && square->row <= bottomRight.row;
    });
}

std::vector<Square*> FieldBoard::GetBottomRow() const {
    // Taken from flowOrder because a hole is in no line and keeps order 0, so IsBottom would be
    // true for it as well.
    return Where(flowOrder, &Square::IsBottom);
}

std::vector<Square*> FieldBoard::GetEmptySquares() const {
    return Where(squaresArray, [](const Square* square) {
        // Squares in a line without an enter point, or behind an obstacle, are left out because no
        // refill can come down to them.
        return !square->GetItem() && square->IsFree() && square->linkedEnterSquare && !square->IsHaveSolidAbove();
    });
}

std::vector<Square*> FieldBoard::GetWaypoints(const Square& start, const Square& destination) const {
    std::vector<Square*> way;
    // On a line A, B, C the way from A to C is B, C. The walk ends because GetSquareSequence has
    // cut all circles; for the same reason a way from a square to itself is empty.
    for (Square* square = start.nextSquare; square; square = square->nextSquare) {
        way.push_back(square);
        if (square == &destination) return way;
    }
    return {};
}

int FieldBoard::CountSquaresByType(std::string_view typeName) const {
    const std::optional<M3SquareTypes> type = ParseEnum<M3SquareTypes>(typeName);
    int count = 0;
    for (const Square* square : squaresArray) {
        // Counts blocks rather than squares, so two layers of the type on one square count as 2.
        // An unknown name gives an empty optional, which equals no type, and the result is 0.
        for (const Square* block : square->subSquares) count += block->type == type;
    }
    return count;
}

std::vector<Item*> FieldBoard::GetItems(bool onlySimple, const std::vector<Item*>& exceptItems,
                                        bool nonDestroying) const {
    std::vector<Item*> items;
    for (const Square* square : squaresArray) {
        Item* item = square->GetItem();
        if (!item || Contains(exceptItems, item) || (nonDestroying && item->destroying)) continue;
        // A piece with a nextType is about to turn into something else and no longer counts as
        // simple.
        if (!onlySimple || (item->IsPlain() && item->nextType == M3ItemsTypes::NONE)) items.push_back(item);
    }
    return items;
}

std::vector<Item*> FieldBoard::GetRandomItems(int count) const {
    std::vector<Item*> items = GetItems(true, {}, true);
    Random::Source().Shuffle(items);
    // Asking for more pieces than there are gives all of them, and a negative count gives none.
    items.resize(std::clamp(count, 0, static_cast<int>(items.size())));
    return items;
}

std::vector<Item*> FieldBoard::GetAllExtaItems() const {
    return Where(GetItems(), [](const Item* item) { return !item->IsPlain() && item->Combinable; });
}

std::vector<Item*> FieldBoard::GetItemsByColor(int color) const {
    return Where(GetItems(), [=](const Item* item) { return item->HasColor() && item->GetColor() == color; });
}

std::vector<Item*> FieldBoard::GetLonelyItemsOrCage() const {
    return Where(GetItems(), [](const Item* item) {
        const Square& square = *item->square;
        // One of the three reasons is enough. A piece without any neighbours counts too, since
        // none_of is true for an empty list.
        return !square.CanGoOut() || !item->Combinable ||
               std::ranges::none_of(square.GetAllNeghborsCross(), &Square::CanGoInto);
    });
}

std::vector<Item*> FieldBoard::GetTargetObjects() const {
    // Looks at the top block only, or at the square itself when it is bare; a target further down
    // the stack does not count.
    return Where(GetItems(), [](const Item* item) { return item->isTarget || item->square->GetSubSquare().isTarget; });
}

std::vector<const ILongDestroyable*> FieldBoard::GetDestroyingItems() const {
    // These may have left their squares already, so the squares cannot tell.
    std::vector<const ILongDestroyable*> running;
    for (const auto& child : GameField->ChildList()) {
        // Children that are switched off are passed over, as are those that have no such effect.
        const auto* effect = child->ActiveSelf() ? child->Peek<ILongDestroyable>() : nullptr;
        if (effect && !effect->IsAnimationFinished()) running.push_back(effect);
    }
    return running;
}

bool FieldBoard::IsAtRest() const {
    // Both halves are needed: GetItems sees only pieces that squares still hold, while effects may
    // outlast their place on a square.
    return std::ranges::all_of(GetItems(), &Item::IsAtRest) && !DestroyingItemsExist();
}

}  // namespace egg_match
