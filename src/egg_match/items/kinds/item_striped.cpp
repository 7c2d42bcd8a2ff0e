/*
 * Clears whole rows and columns, either when the piece is destroyed or when it is swapped with
 * another special piece. Each way gathers squares, shows the beams and passes the squares to
 * Clear. The two paired ways first mark both pieces as destroying, and end in FinishPair, which
 * removes them and looks for new matches.
 */
#include "egg_match/items/kinds/item_striped.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

using enum M3ItemsTypes;

constexpr float crossDelay = 0.1f;  // seconds

}  // namespace

void ItemStriped::Destroy(Item&, Item*) {
    if (BreakWire()) return;
    const bool horizontal = currentType == HORIZONTAL_STRIPED;
    square->DestroyBlock();
    LevelManager::Instance->StripedShow(square->node().Position(), horizontal);
    Clear(GetSquaresInRow(*square, horizontal), StandsOnJelly());
    DestroyBehaviour();
}

void ItemStriped::Check(Item& item1, Item& item2) {
    if (IsStriped(item2.currentType)) {
        CheckStripes(item2);
    } else if (item2.currentType == PACKAGE) {
        StartRoutine(CheckStripePackage(&item2));
    } else if (item2.currentType == MULTICOLOR || item2.currentType == MARMALADE) {
        // The partner's own rule decides here, so the arguments change places: it becomes the
        // first item.
        item2.Check(item2, item1);
    }
}

void ItemStriped::CheckStripes(Item& stripe) {
    destroying = stripe.destroying = true;
    Clear(SweepCross(*square, 0), StandsOnJelly());
    FinishPair(stripe);
}

Routine ItemStriped::CheckStripePackage(Item* package) {
    destroying = package->destroying = true;
    // Reach 1 gives up to three rows and three columns: for a package at column 4, row 4, these
    // are rows 3 to 5 and columns 3 to 5. The beams show at once, and the squares are cleared 0.1
    // s later.
    const std::vector<Square*> squares = SweepCross(*package->square, 1);
    Effects::PlaySound("blast");
    co_await Seconds(crossDelay);
    Clear(squares, StandsOnJelly() || package->square->type == M3SquareTypes::JellyBlock);
    FinishPair(*package);
}

std::vector<Square*> ItemStriped::SweepCross(const Square& centre, int reach) {
    std::vector<Square*> squares;
    for (int offset = -reach; offset <= reach; ++offset) {
        for (const bool horizontal : {true, false}) {
            const Square* through =
                centre.field->GetSquare(centre.GetCell() + (horizontal ? stepDown : stepRight) * offset);
            // Beside the board's edge a neighbouring line may not exist, and is skipped.
            if (!through) continue;
            LevelManager::Instance->StripedShow(through->node().Position(), horizontal);
            // Rows and columns cross, and AddOnce keeps a shared square from being cleared twice.
            for (Square* swept : GetSquaresInRow(*through, horizontal)) AddOnce(squares, swept);
        }
    }
    return squares;
}

std::vector<Square*> ItemStriped::GetSquaresInRow(const Square& through, bool horizontal) {
    const LevelManager& manager = *LevelManager::Instance;
    return horizontal ? manager.GetRowSquare(through.row) : manager.GetColumnSquare(through.col);
}

void ItemStriped::Clear(const std::vector<Square*>& squares, bool spreadJelly) {
    if (spreadJelly) LevelManager::Instance->levelData.targetObject->CheckSquares(squares);
    for (Square* swept : squares) {
        // An item takes the hit in place of its square; the block is hit directly where no item
        // stands.
        if (Item* item = swept->GetItem()) {
            item->DestroyItem(true, true, this);
        } else {
            swept->DestroyBlock();
        }
    }
}

void ItemStriped::FinishPair(Item& other) {
    // The targets must hear of both pieces before the loop below destroys them.
    LevelManager::Instance->levelData.targetObject->CheckItems({this, &other});
    for (Item* item : {&other, static_cast<Item*>(this)}) {
        item->square->DestroyBlock();
        item->DestroyBehaviour();
    }
    LevelManager::Instance->FindMatches();
}

}  // namespace egg_match
