#pragma once

#include <vector>

#include "egg_match/level/field_data.h"
#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

class ILongDestroyable;
class Item;
class Square;

/// One board of a level: its squares, the lines along which pieces fall, the refill, and the questions asked of them.
class FieldBoard : public Component {
public:
    void Load(const Element& element) override;
    void OnFrame() override;

    void CreateField();
    void GenerateNewItems(bool falling);
    Item* GenSimpleItem(bool falling, Square& square) const;
    /// Lets every piece that can fall start, and refills the enter points.
    void Flow();
    /// Recolours pieces until no line and no two-by-two block is left; placed pieces are spared with `keepPlaced`.
    void ChangeFoundCombines(bool keepPlaced);
    void RegenItems();
    void DestroyItemsAround(Square& square, Item& item) const;
    /// A copy of one of the board's ornaments, turned with a square's flow and `along` squares down that flow.
    Node& Decorate(std::string_view name, const Square& square, float along) const;

    /// With `safe`, a place outside the board gives the nearest square; without, none.
    Square* GetSquare(int col, int row, bool safe = false) const;
    Square* GetSquare(Cell at) const { return GetSquare(at.col, at.row); }
    std::vector<Square*> GetSquares(bool withUndestroyble) const;
    /// The squares of a rectangle, corners included, without the holes.
    std::vector<Square*> GetFieldSeqment(Cell topLeft, Cell bottomRight) const;
    std::vector<Square*> GetBottomRow() const;
    /// The squares that the refill has yet to reach.
    std::vector<Square*> GetEmptySquares() const;
    /// The squares after `start` up to `destination` along a line; none when it does not lead there.
    std::vector<Square*> GetWaypoints(const Square& start, const Square& destination) const;
    int CountSquaresByType(std::string_view typeName) const;

    std::vector<Item*> GetItems(bool onlySimple = false, const std::vector<Item*>& exceptItems = {},
                                bool nonDestroying = false) const;
    std::vector<Item*> GetRandomItems(int count) const;
    std::vector<Item*> GetAllExtaItems() const;
    std::vector<Item*> GetItemsByColor(int color) const;
    /// Pieces that sit in a cage, or that no move can bring into a match.
    std::vector<Item*> GetLonelyItemsOrCage() const;
    /// The pieces that are targets or stand on one.
    std::vector<Item*> GetTargetObjects() const;
    std::vector<const ILongDestroyable*> GetDestroyingItems() const;
    bool DestroyingItemsExist() const { return !GetDestroyingItems().empty(); }
    /// Whether no piece falls, has just landed or is being destroyed.
    bool IsAtRest() const;

    /// The middle of the view when this board is in play.
    Vec2 GetPosition() const;
    Vec2 ToOffset(Cell step) const { return {step.col * squareWidth, -step.row * squareHeight}; }
    /// The square under a point of the world, or none.
    Square* GetSquareAt(Vec2 world) const;
    /// World units for each of the board's own.
    float GetScale() const { return GameField->WorldScale().x; }

    const FieldData* fieldData = nullptr;
    std::vector<Square*> squaresArray;  // row by row
    Handle<Node> GameField;             // holds the squares and the pieces
    float squareWidth = 1;
    float squareHeight = 1;
    int enterPoints = 0;
    bool IngredientsByEditor = false;
    double lastGrowthTime = -1e9;  // of a thriving block

private:
    void CreateSquare(int col, int row, bool chessColor);
    void SetBorders(Square& square) const;
    std::vector<std::vector<Square*>> GetSquareSequence();
    void SetOrderInSequence();
    void ShowArrows() const;
    void FitToView();
    void PlaceItem(Square& square, const ItemForEditor& data) const;
    Routine DeleteMatches();
    void CreateMarmalade() const;

    Sprite squareSprite1;
    Vec2 firstSquarePosition{0};
    Vec2 room{9, 9};  // the most that the board may cover, in world units
    float sideMargin = 0;
    float largestScale = 1;
    std::vector<Square*> flowOrder;  // the ends of the lines first
};

}  // namespace egg_match
