#pragma once

#include <vector>

#include "egg_match/items/i_marmalade_targetable.h"
#include "egg_match/level/square_blocks.h"
#include "engine/render/sprite.h"

namespace egg_match {

class FieldBoard;
class Item;
class TeleportDirector;

/// A cell of a board, or one of the blocks stacked on a cell. Cells last as long as their board.
class Square : public Component, public IMarmaladeTargetable {
public:
    void Load(const Element& element) override;
    Node& GetSceneObject() const override { return node(); }

    Cell GetCell() const { return {col, row}; }
    /// In the board's own space, where the pieces move.
    Vec2 GetPosition() const { return node().LocalPosition(); }
    /// One square's length along the direction of fall, in that space.
    Vec2 GetFallStep() const;
    Sprite GetSprite() const;

    Item* GetItem() const { return item; }
    void SetItem(Item* value) { item = value; }

    // What the top block allows
    const Square& GetSubSquare() const { return subSquares.empty() ? *this : *subSquares.back(); }
    bool IsNone() const { return type == M3SquareTypes::NONE; }
    bool IsBottom() const { return orderInSequence == 0; }
    bool IsUndestroyable() const { return GetSubSquare().undestroyable; }
    bool IsAvailable() const { return !IsNone() && !IsUndestroyable(); }
    bool CanGoInto() const { return IsAvailable() && GetSubSquare().canMoveIn; }
    bool CanGoOut() const { return IsAvailable() && GetSubSquare().canMoveOut; }
    bool IsFree() const { return CanGoInto() && CanGoOut(); }
    bool IsObstacle() const { return !IsNone() && !IsFree(); }
    bool IsCleared() const { return isSquareToClear && destroyedTarget; }
    bool HasBlock(M3SquareTypes blockType) const;
    bool HasJelly() const { return HasBlock(M3SquareTypes::JellyBlock); }

    // Neighbours and flow
    Square* GetNeighbor(Cell step, bool considerRestrictions = true, bool safe = false) const;
    Square* GetNeighborBottom() const { return GetNeighbor(stepDown); }
    Square* GetNeighborTop() const { return GetNeighbor(stepUp); }
    Square* GetNeighborLeft() const { return GetNeighbor(stepLeft); }
    Square* GetNeighborRight() const { return GetNeighbor(stepRight); }
    /// Bottom, top, left and right, as far as they exist.
    std::vector<Square*> GetAllNeghborsCross() const;
    bool IsDirectionRestricted(Cell step) const;
    Square* GetNextSquare() const { return nextSquare; }
    Square* GetPreviousSquare() const;
    Square& GetEnterPoint();
    bool IsHaveSolidAbove() const;
    /// Whether a piece is on its way here from further up the line.
    bool IsItemAbove() const;
    /// The next square, when the piece here could move on to it now.
    Square* GetOpenNextSquare() const;
    void CheckFallOut();
    void SetTeleports();
    void SetDirection();

    // Blocks
    void SetType(const SquareBlocks& data);
    /// Adds blocks during play; a type that the cell has already is not added again.
    void SetType(M3SquareTypes _type, int sqLayer = 1, M3SquareTypes obstacleType = M3SquareTypes::NONE,
                 int obLayer = 1);
    void CreateObstacle(M3SquareTypes blockType, int layers);
    /// Takes a hit: peels the top block and destroys the spirals around.
    void DestroyBlock(bool destroyTarget = false);
    void SetDontDestroyOnMove();

    // Pieces
    Item* GenItem(bool falling, M3ItemsTypes itemType = M3ItemsTypes::NONE, int color = -1);
    /// The pieces of one colour that hang together with this one; none when they are fewer than `matches`.
    std::vector<Item*> FindMatchesAround(int matches) const;
    int GetMatchColorAround(int color) const;

    FieldBoard* field = nullptr;
    int row = 0;
    int col = 0;
    int hashCode = NextHashCode();
    M3SquareTypes type = M3SquareTypes::EmptySquare;  // of the top block
    std::vector<Square*> subSquares;                  // bottom first

    Cell direction = stepDown;
    std::vector<Cell> directionRestriction;  // towards holes and the rim
    bool isEnterPoint = false;
    bool linkedEnterSquare = false;
    Square* enterSquare = nullptr;
    Square* nextSquare = nullptr;
    std::vector<Square*> sequence;                  // its line, from the end
    std::vector<Square*> sequenceBeforeThisSquare;  // the nearest first
    int orderInSequence = 0;
    std::vector<Square*> squaresGroup;

    Cell teleportDestinationCoord = noCell;
    Square* teleportDestination = nullptr;
    Square* teleportOrigin = nullptr;
    Handle<TeleportDirector> teleport;

    bool isTarget = false;
    bool isSquareToClear = false;
    bool destroyedTarget = false;
    bool dontDestroyOnThisMove = false;

private:
    void AddBlock(const SquareTypeLayer& layer);
    void RemoveTopBlock();
    void DestroySpirals();
    void OnNextMove();
    void CreateTeleports();
    Item* GetIngredientItem() const;

    Item* item = nullptr;
    int destroyIteration = 0;  // the pass of the turn in which it was last hit, for a moment

    // From a block's template
    int score = 0;
    bool canMoveIn = true;
    bool canMoveOut = true;
    bool cannotBeDestroy = false;
    bool undestroyable = false;
    bool aboveItem = false;
    std::vector<std::string> layerSprites;
    Color debrisColor;

    Square* mainSquare = nullptr;  // of a big block: its top left cell
};

}  // namespace egg_match
