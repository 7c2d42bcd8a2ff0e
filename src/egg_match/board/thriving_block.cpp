/*
 * Spreads a block by one square when a turn ends. Each block listens for the turn end, compares
 * move ids to tell a new move from a repeated call, and turns the first suitable neighbour into
 * another block. Blocks on one field share its last growth time, so the first to grow holds back
 * the rest.
 */
#include "egg_match/board/thriving_block.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {
namespace {

constexpr double growthPause = 1;  // seconds
constexpr float growthTime = 0.35f;

}  // namespace

void ThrivingBlock::OnCreate() {
    // A block born during a move starts with that move's id, so it can't grow until the id
    // changes.
    lastMoveID = LevelManager::Instance->moveID;
    LevelManager::OnTurnEnd.Add(this, &ThrivingBlock::OnTurnEnd);
}

void ThrivingBlock::OnTurnEnd() {
    const LevelManager& manager = *LevelManager::Instance;
    const Square& block = Get<Square>();
    FieldBoard& field = *block.field;
    // The exchange stands first so that the move counts as seen even when a later test stops the
    // growth.
    if (std::exchange(lastMoveID, manager.moveID) == manager.moveID || !Running() || &field != &manager.field()) return;
    if (manager.thrivingBlockDestroyed || Clock::Time() < field.lastGrowthTime + growthPause) return;

    for (Square* neighbour : field.GetSquare(block.GetCell())->GetAllNeghborsCross()) {
        Item* item = neighbour->GetItem();
        if (neighbour->type != M3SquareTypes::EmptySquare || !item || !item->IsPlain()) continue;
        // Taken without a turn of its own, which would cost the time bombs a second move.
        item->DestroyBehaviour();
        neighbour->CreateObstacle(M3SquareTypes::ThrivingBlock, 1);
        field.lastGrowthTime = Clock::Time();

        Node& grown = neighbour->GetSubSquare().node();
        grown.SetLocalScale(0.3f);
        Tween::Scale(grown, 1, growthTime).SetEase(Ease::OutBack);
        Effects::PlaySound("grow");
        return;
    }
}

}  // namespace egg_match
