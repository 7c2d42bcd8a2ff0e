/*
 * Drops a lump of wool out to a random depth and then down to the height of the game's node, and
 * keeps its model for the next drop until the kind changes or Reset gives it back.
 */
#include "farm/tasks/mini_game_sheep_wool_view.h"

#include "engine/core/random.h"
#include "farm/farm_tools.h"

namespace {

constexpr float woolScale = 0.5f;
constexpr float fallTime = 0.5f;  // seconds
constexpr float nearestDepth = -0.3f;

}  // namespace

void MiniGameSheepWoolView::Move(int id, Vec3 start) {
    if (woolTr && curWoolID != id) Reset();
    curWoolID = id;
    if (!woolTr) woolTr = farm::TakeProduct("Wool_1", *gameTr);
    woolTr->SetPosition(start);
    woolTr->SetLocalScale(woolScale);

    const float depth = Random::Range(nearestDepth, 0.f);
    tweener = Tween::MoveAlong(*woolTr, {{start.x, start.y, depth}, {start.x, gameTr->Position().y, depth}}, fallTime)
                  .SetEase(Ease::OutBounce);
}

void MiniGameSheepWoolView::Reset() {
    // Stopped first, so that the fall does not go on moving a model already given back.
    tweener.Kill();
    farm::ReturnProduct(woolTr);
}
