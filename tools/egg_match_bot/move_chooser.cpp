/*
 * Rates the swaps of neighbouring pieces by what they do at once, and picks the best after dice
 * have blurred the ratings. Choose goes over the pairs; Worth carries out each swap on the live
 * board, adds up its matches, hits and bonuses, and takes it back. The board is reached through
 * LevelManager::Instance, so a level must be running and its pieces at rest.
 */
#include "egg_match_bot/move_chooser.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/kinds/item_time_bomb.h"
#include "egg_match/matching/combine.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {
namespace {

using enum M3ItemsTypes;

constexpr float overlookedShare = 0.3f;

// In plain pieces.
constexpr float goalWorth = 6;
constexpr float obstacleWorth = 3;
constexpr float bombWorth = 15;
constexpr float newBonusWorth = 6;
constexpr float bonusPairWorth = 25;

// Doing this twice with the same two pieces restores the board, which Worth relies on.
void Exchange(Item& a, Item& b) {
    std::swap(a.square, b.square);
    a.square->SetItem(&a);
    b.square->SetItem(&b);
}

bool IsWanted(Sprite sprite) {
    // A goal already met has a count of 0 and no longer attracts moves.
    return std::ranges::any_of(LevelManager::Instance->levelData.TargetCounters, [=](const TargetCounter& counter) {
        return counter.count > 0 && counter.Counts(sprite);
    });
}

bool HoldsIngredient(const Square* square) {
    return square->GetItem() && square->GetItem()->currentType == INGREDIENT;
}

}  // namespace

std::optional<Move> MoveChooser::Choose() {
    std::optional<Move> best;
    float bestWorth = 0;
    for (Item* item : LevelManager::Instance->field().GetItems()) {
        // Right and down are enough: the pair to the left or above is met from the other piece.
        for (const Cell step : {stepRight, stepDown}) {
            const Square* neighbour = item->square->GetNeighbor(step);
            if (!item->square->CanGoOut() || !neighbour || !neighbour->CanGoOut() || !neighbour->GetItem()) continue;
            std::optional<float> worth = Worth(*item, *neighbour->GetItem());
            if (!worth) continue;
            // An overlooked swap stays in the running with nothing but its die, so a board with a
            // possible move still yields one. Ratings are whole numbers, so the die otherwise
            // mainly settles ties.
            if (dice.Value() < overlookedShare) worth = 0;
            *worth += dice.Value();
            if (best && *worth <= bestWorth) continue;
            bestWorth = *worth;
            best = Move{item->square->GetCell(), neighbour->GetCell()};
            if (dice.Value() < 0.5f) std::swap(best->from, best->to);
        }
    }
    return best;
}

std::optional<float> MoveChooser::Worth(Item& dragged, Item& other) {
    LevelManager& manager = *LevelManager::Instance;
    Exchange(dragged, other);
    std::vector<Combine> combines = dragged.GetMatchesAround();
    for (const Combine& combine : other.GetMatchesAround()) combines.push_back(combine);
    manager.combo = 0;

    float worth = 0;
    for (const Combine& combine : combines) {
        // Making a multicolor counts 18, other bonuses 6.
        if (combine.nextType != NONE) worth += newBonusWorth * (combine.nextType == MULTICOLOR ? 3 : 1);
        for (const Item* item : combine.items) worth += WorthOfHit(*item->square, false) + WorthOfFiring(*item);
    }
    if (IsSpecial(dragged.currentType) && IsSpecial(other.currentType)) {
        worth += bonusPairWorth + WorthOfFiring(dragged) + WorthOfFiring(other);
    } else if (dragged.currentType == MULTICOLOR || other.currentType == MULTICOLOR) {
        const int color = (dragged.currentType == MULTICOLOR ? other : dragged).GetColor();
        for (const Item* item : manager.field().GetItemsByColor(color)) worth += WorthOfHit(*item->square, false);
    }
    // Has to happen on every path, and before AcceptsSwitch, which is asked about the pieces in
    // their own places.
    Exchange(dragged, other);
    return dragged.AcceptsSwitch(other, !combines.empty(), false) ? std::optional(worth) : std::nullopt;
}

float MoveChooser::WorthOfHit(const Square& square, bool byBonus) {
    const Item* item = square.GetItem();
    if (!item && !byBonus) return 0;
    float worth = 1;
    // A plain piece on a wanted layer rates 1 + 6 = 7. With no piece there, a bonus hit rates 1 +
    // 12 = 13.
    if (!square.subSquares.empty() && IsWanted(square.GetSprite())) worth += item ? goalWorth : 2 * goalWorth;
    if (square.IsObstacle() && !square.IsUndestroyable()) worth += obstacleWorth;
    if (item && IsWanted(item->GetSprite()) && item->IsExplodable()) worth += goalWorth / 2;
    if (item && item->currentType == TimeBomb) worth += bombWorth;
    if (std::ranges::any_of(square.sequenceBeforeThisSquare, HoldsIngredient)) worth += goalWorth;
    return worth;
}

float MoveChooser::WorthOfFiring(const Item& bonus) {
    const LevelManager& manager = *LevelManager::Instance;
    // Stays empty for other types, which then rate 0. Worth calls this while the pieces are
    // exchanged, so the row or column is that of the bonus's new square.
    std::vector<Square*> hit;
    if (bonus.currentType == HORIZONTAL_STRIPED) hit = manager.GetRowSquare(bonus.square->row);
    if (bonus.currentType == VERTICAL_STRIPED) hit = manager.GetColumnSquare(bonus.square->col);
    if (bonus.currentType == PACKAGE) hit = manager.GetSquaresAroundSquare(*bonus.square);
    float worth = 0;
    for (const Square* square : hit) worth += WorthOfHit(*square, true);
    return worth;
}

}  // namespace egg_match
