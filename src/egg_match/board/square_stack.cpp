// The blocks that are stacked on a square.
#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {
namespace {

/// Seconds after a hit in which a square takes no other.
constexpr float hitGuardTime = 0.2f;

constexpr int jellyOrder = -9;
// AddBlock adds the number of blocks already on the square to this order and the next, so that
// later blocks cover earlier ones: the third under a piece gets -6. Jelly keeps its own order
// beneath them.
constexpr int underItemOrder = -8;
constexpr int aboveItemOrder = 6;

bool HoldsSpiral(const Square& square) {
    return square.GetItem() && square.GetItem()->currentType == M3ItemsTypes::SPIRAL;
}

}  // namespace

bool Square::HasBlock(M3SquareTypes blockType) const {
    return std::ranges::count(subSquares, blockType, &Square::type) > 0;
}

void Square::SetType(const SquareBlocks& data) {
    // Without a list of layers, the level gives one block and one obstacle, each with a number of
    // layers.
    if (data.blocks.empty()) return SetType(data.block, data.blockLayer, data.obstacle, data.obstacleLayer);
    for (const SquareTypeLayer& layer : data.blocks) AddBlock(layer);
}

void Square::SetType(M3SquareTypes _type, int sqLayer, M3SquareTypes obstacleType, int obLayer) {
    CreateObstacle(_type, sqLayer);
    CreateObstacle(obstacleType, obLayer);
}

void Square::CreateObstacle(M3SquareTypes blockType, int layers) {
    // Tested once, before the loop: a call with 2 layers stacks two blocks, while a later call for
    // the same type adds none.
    if (HasBlock(blockType)) return;
    for (int i = 0; i < layers; ++i) AddBlock({blockType});
}

void Square::AddBlock(const SquareTypeLayer& layer) {
    // Types that come before SugarSquare in the enumeration make no block, and nothing is put on a
    // hole or on an undestroyable block.
    if (!IsAvailable() || layer.squareType < M3SquareTypes::SugarSquare) return;
    if (layer.squareType == M3SquareTypes::SpiralBlock) {
        // A spiral is a piece and not a block, so it never appears in subSquares and HasBlock does
        // not find it.
        if (!item) GenItem(false, M3ItemsTypes::SPIRAL);
        return;
    }
    const Handle<Node> made = Scene::Instantiate("Blocks/" + EnumName(layer.squareType), node());
    if (!made) return;
    Square& block = made->Get<Square>();
    // The block is a Square of its own and needs the cell's place to look up neighbours.
    block.field = field;
    block.row = row;
    block.col = col;

    const bool jelly = block.type == M3SquareTypes::JellyBlock;
    auto& picture = made->Get<SpriteRenderer>();
    picture.sortingOrder =
        jelly ? jellyOrder : (block.aboveItem ? aboveItemOrder : underItemOrder) + static_cast<int>(subSquares.size());
    if (!block.layerSprites.empty()) {
        // Blocks of the same type below choose the picture: with two pictures the first block
        // shows the first, and the second and any later ones show the last.
        const auto variant =
            std::min(std::ranges::count(subSquares, block.type, &Square::type), std::ssize(block.layerSprites) - 1);
        picture.sprite = Sprite::Find(block.layerSprites[variant]);
    }
    if (block.type == M3SquareTypes::BigBlock) {
        // The top left cell shows the whole block; the others find it through the part beside or above them.
        block.mainSquare = this;
        for (const Cell step : {stepUp, stepLeft}) {
            // Restrictions are ignored here. The parts above and to the left must have been added
            // already, or this part would count as a block of its own.
            const Square* part = layer.anotherSquare ? GetNeighbor(step, false) : nullptr;
            if (part && part->GetSubSquare().mainSquare) block.mainSquare = part->GetSubSquare().mainSquare;
        }
        picture.SetEnabled(!layer.anotherSquare);
    }

    // Jelly goes to the bottom, so `type` is jelly only when no other kind of block lies on the
    // cell.
    subSquares.insert(jelly ? subSquares.begin() : subSquares.end(), &block);
    type = subSquares.back()->type;
    LevelManager::Instance->levelData.SetSquareTarget(block);
}

void Square::DestroyBlock(bool destroyTarget) {
    if (destroyIteration != 0 || IsNone()) return;
    // At least 1, because 0 means that the square is free to be hit. The guard starts even when
    // the checks below refuse the hit.
    destroyIteration = std::max(LevelManager::Instance->destLoopIterations, 1);
    Invoke(hitGuardTime, [this] { destroyIteration = 0; });
    if (IsUndestroyable() || cannotBeDestroy || dontDestroyOnThisMove) return;

    if (CanGoInto()) DestroySpirals();
    // Jelly on its own is not peeled by a hit.
    if (subSquares.empty() || type == M3SquareTypes::JellyBlock) return;
    // `destroyTarget` overrides the protection of the top block, but not that of the cell checked
    // above.
    if (GetSubSquare().cannotBeDestroy && !destroyTarget) return;

    if (const Square* bigBlock = GetSubSquare().mainSquare) {
        // A hit on one part removes the block from all its cells. They are compared by mainSquare,
        // which points to a cell and not to a block, so it stays valid while the blocks go.
        for (Square* part : field->squaresArray) {
            if (part->GetSubSquare().mainSquare == bigBlock) part->RemoveTopBlock();
        }
    } else {
        RemoveTopBlock();
    }
}

void Square::DestroySpirals() {
    if (HoldsSpiral(*this)) return item->DestroyItem(true, true);
    for (Square* neighbour : GetAllNeghborsCross()) {
        // The neighbour destroys its own spiral and returns at once, so this call spreads no
        // further than one step.
        if (HoldsSpiral(*neighbour)) neighbour->DestroyBlock();
    }
}

// Needs at least one block on the cell. The block leaves the stack first, but its node is
// destroyed last because the score, type and colour are still read from it.
void Square::RemoveTopBlock() {
    LevelManager& manager = *LevelManager::Instance;
    Square& block = *subSquares.back();
    subSquares.pop_back();
    type = subSquares.empty() ? M3SquareTypes::EmptySquare : subSquares.back()->type;

    // Set before CheckSquare, so that IsCleared can already be true when the target looks at the
    // block.
    block.destroyedTarget = true;
    manager.levelData.targetObject->CheckSquare(block);
    manager.AddScore(block.score);
    if (block.type == M3SquareTypes::ThrivingBlock) manager.thrivingBlockDestroyed = true;

    Effects::Show("Prefabs/Effects/Debris", node().Position(), 1).Get<ParticleSystem>().color = block.debrisColor;
    Effects::PlaySound("block");
    block.node().Destroy();
}

void Square::SetDontDestroyOnMove() {
    dontDestroyOnThisMove = true;
    // The protection lasts until the turn ends, when OnNextMove lifts it and takes the square off
    // the event again.
    LevelManager::OnTurnEnd.Add(this, &Square::OnNextMove);
}

void Square::OnNextMove() {
    dontDestroyOnThisMove = false;
    LevelManager::OnTurnEnd.RemoveAll(this);
}

}  // namespace egg_match
