/*
 * Builds a board from its level data, then keeps its pieces falling and its squares filled.
 * CreateField makes the squares, joins them into lines and numbers each line from its end; these
 * numbers give the order in which Flow visits the squares on later frames. Each stage reads what
 * the one before it wrote, so their order matters. Pieces get their colours first and are
 * recoloured afterwards until no ready match is left. The level's data and state come from
 * LevelManager::Instance, which has to exist before any of this runs.
 */
#include "egg_match/board/field_board.h"

#include "egg_match/board/direction_cloud_effect.h"
#include "egg_match/board/square.h"
#include "egg_match/items/item.h"
#include "egg_match/matching/ai.h"
#include "egg_match/matching/combine_manager.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "engine/assets/templates.h"
#include "engine/core/input.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {
namespace {

/// Ends the recolouring of a board whose placed pieces match, or that has too few colours.
constexpr int mostRecolourings = 300;
constexpr int startingMarmalades = 2;

}  // namespace

void FieldBoard::Load(const Element& element) {
    element.Read("squareWidth", squareWidth);
    element.Read("squareHeight", squareHeight);
    element.Read("firstSquarePosition", firstSquarePosition);
    element.Read("room", room);
    element.Read("sideMargin", sideMargin);
    element.Read("largestScale", largestScale);
    squareSprite1 = Sprite::Find(element.Text("squareSprite1"));
}

void FieldBoard::OnFrame() {
    const LevelManager& manager = *LevelManager::Instance;
    // Only the board that the manager currently gives as its field flows, and not before the level
    // has loaded.
    if (manager.levelLoaded && &manager.field() == this) Flow();
}

void FieldBoard::CreateField() {
    GameField = At("GameField");
    // Squares have to be made row by row, because GetSquare finds them in squaresArray through
    // fieldData->IndexOf.
    for (int row = 0; row < fieldData->maxRows; ++row) {
        for (int col = 0; col < fieldData->maxCols; ++col) CreateSquare(col, row, (col + row) % 2 == 1);
    }
    // This waits until all squares exist, since both calls look up other squares. SetTeleports
    // also writes into the destination square, and the next loop reads that from either end.
    for (Square* square : squaresArray) {
        SetBorders(*square);
        square->SetTeleports();
    }
    for (Square* square : squaresArray) {
        // Blocks are added in board order, so a part of a big block finds the parts above and to
        // the left of it already in place.
        square->SetType(fieldData->levelSquares[fieldData->IndexOf(square->GetCell())]);
        square->enterSquare = &square->GetEnterPoint();
        square->SetDirection();
    }
    enterPoints = static_cast<int>(std::ranges::count_if(squaresArray, &Square::isEnterPoint));
    // Needs the nextSquare and enterSquare of all squares, and fills flowOrder, which ShowArrows
    // goes through.
    SetOrderInSequence();
    DirectionCloudEffect::SetGroupSquares(squaresArray, LevelManager::Instance->field().enterPoints);
    ShowArrows();
    FitToView();

    // With false, the level's own pieces are placed and squares below obstacles are filled too,
    // which no falling piece could reach.
    GenerateNewItems(false);
    StartRoutine(DeleteMatches());
    if (LevelManager::Instance->levelData.enableMarmalade) CreateMarmalade();
}

void FieldBoard::CreateSquare(int col, int row, bool chessColor) {
    const SquareBlocks& data = fieldData->levelSquares[fieldData->IndexOf({col, row})];
    Node& made = Scene::Instantiate("EggMatch/Square", *GameField);
    made.name = Format("Square_{0}_{1}", col, row);
    // ToOffset turns rows downwards: with squares of size 1, column 2 of row 3 lies at (2, -3)
    // from the first square.
    made.SetLocalPosition({firstSquarePosition + ToOffset({col, row}), 0});
    if (chessColor) made.Get<SpriteRenderer>().sprite = squareSprite1;

    Square& square = made.Get<Square>();
    square.field = this;
    square.col = col;
    square.row = row;
    square.direction = data.direction;
    // A hole still gets a square, so that the indexes into squaresArray hold. It is switched off
    // and can be neither an enter point nor the start of a teleport.
    if (data.IsHole()) {
        square.type = M3SquareTypes::NONE;
        made.SetActive(false);
    } else {
        square.isEnterPoint = data.enterSquare;
        square.teleportDestinationCoord = data.teleportCoordinatesLinked;
    }
    squaresArray.push_back(&square);
}

// Records the steps that lead off the board or into a hole. The top left corner of a board without
// holes gets up and left. GetNeighbor refuses these steps by default, so its callers need not test
// for holes.
void FieldBoard::SetBorders(Square& square) const {
    for (const Cell step : crossSteps) {
        const Square* neighbour = GetSquare(square.GetCell() + step);
        if (!neighbour || neighbour->IsNone()) square.directionRestriction.push_back(step);
    }
    if (!square.directionRestriction.empty()) Scene::Instantiate("EggMatch/Outline", square.node());
}

// Follows nextSquare from the enter points, then from the heads of lines that have none, and last
// from squares that no walk has passed. Lines that merge share their lower squares, so a square
// can be in several lines. Not const in effect: a circle is cut by clearing a nextSquare.
std::vector<std::vector<Square*>> FieldBoard::GetSquareSequence() {
    std::vector<std::vector<Square*>> lines;
    std::vector<Square*> passed;
    const auto follow = [&](Square* square) {
        std::vector<Square*> line;
        for (; square; square = square->nextSquare) {
            line.push_back(square);
            passed.push_back(square);
            // Pieces would fall round a circle for ever.
            if (Contains(line, square->nextSquare)) square->nextSquare = nullptr;
        }
        // The line is turned round so that index 0 is its end: a walk from A through B to C gives
        // C, B, A.
        lines.emplace_back(line.rbegin(), line.rend());
    };
    for (Square* square : Where(squaresArray, &Square::isEnterPoint)) follow(square);
    for (Square* square : squaresArray) {
        if (!square->IsNone() && !Contains(passed, square->enterSquare)) follow(square->enterSquare);
        if (!square->IsNone() && !Contains(passed, square)) follow(square);
    }
    return lines;
}

void FieldBoard::SetOrderInSequence() {
    for (const std::vector<Square*>& line : GetSquareSequence()) {
        const bool linked = std::ranges::any_of(line, &Square::isEnterPoint);
        for (int order = 0; order < std::ssize(line); ++order) {
            Square& square = *line[order];
            // Where lines merge, one without an enter point must not overwrite what a line with an
            // enter point has stored.
            if (square.linkedEnterSquare && !linked) continue;
            square.sequence = line;
            square.orderInSequence = order;
            // For the line C, B, A this gives B order 1 and the list A: the squares that feed it,
            // nearest first.
            square.sequenceBeforeThisSquare.assign(line.begin() + order + 1, line.end());
            square.linkedEnterSquare = linked;
        }
    }
    // Each square comes after the one it feeds. Squares of equal order stay in board order, and
    // holes are left out.
    flowOrder = Where(squaresArray, [](const Square* square) { return !square->IsNone(); });
    std::ranges::stable_sort(flowOrder, {}, &Square::orderInSequence);
}

void FieldBoard::ShowArrows() const {
    // Gold arrows show where ingredients leave; pale ones show the flow of a board that does not simply fall down.
    const bool ingredients = LevelManager::Instance->levelData.IsTargetByActionExist(M3CollectingTypes::ReachBottom);
    const bool unusual =
        std::ranges::any_of(flowOrder, [](const Square* square) { return square->direction != stepDown; });
    // The edge of a square is 0.5 from its middle, so the arrows sit just beyond it.
    constexpr float onTheRim = 0.64f;
    for (const Square* square : flowOrder) {
        if (ingredients && square->IsBottom()) Decorate("ExitArrow", *square, onTheRim);
        if (unusual && square->isEnterPoint) Decorate("Arrow", *square, -onTheRim);
    }
}

Node& FieldBoard::Decorate(std::string_view name, const Square& square, float along) const {
    Node& made = Scene::Instantiate("EggMatch/" + std::string(name), square.node());
    const Vec2 step = square.GetFallStep();
    made.SetLocalPosition({step * along, 0});
    // A fall straight down gives atan2(0, 1), or 0 degrees, and leaves the picture as drawn; a
    // fall to the right gives 90.
    made.SetLocalEuler({0, 0, Degrees(std::atan2(step.x, -step.y))});
    return made;
}

void FieldBoard::FitToView() {
    const Vec2 size(fieldData->maxCols * squareWidth, fieldData->maxRows * squareHeight);
    const float width = std::min(room.x, 2 * (LevelManager::cameraSize * Screen::Aspect() - sideMargin));
    // The tightest limit wins: 12 columns of width 1 in a width of 9 give 0.75, if the height and
    // largestScale allow more.
    const float scale = std::min({width / size.x, room.y / size.y, largestScale});
    // The first and last squares are opposite corners, so their mean is the middle. It is in the
    // board's own units and has to be scaled before it can shift the board: a middle of (4, -4) at
    // scale 0.5 moves it by (-2, 2).
    const Vec2 centre = (squaresArray.front()->GetPosition() + squaresArray.back()->GetPosition()) / 2.f;
    GameField->SetLocalScale(scale);
    GameField->SetLocalPosition({-centre * scale, 0});
}

void FieldBoard::GenerateNewItems(bool falling) {
    // Has to be set before pieces are made, because GetIngredientItem draws no random ingredients
    // when the level places its own.
    IngredientsByEditor = std::ranges::any_of(fieldData->levelSquares, [](const SquareBlocks& data) {
        return data.item && data.item->ItemType == M3ItemsTypes::INGREDIENT;
    });
    for (Square* square : squaresArray) {
        if (!square->CanGoInto() || square->GetItem() || (falling && square->IsHaveSolidAbove())) continue;
        const SquareBlocks& data = fieldData->levelSquares[fieldData->IndexOf(square->GetCell())];
        if (!falling && data.item) PlaceItem(*square, *data.item);
        // Also covers a placed piece that could not be made, so the square does not stay empty.
        if (!square->GetItem()) GenSimpleItem(falling, *square);
    }
}

Item* FieldBoard::GenSimpleItem(bool falling, Square& square) const {
    return square.GenItem(falling);
}

void FieldBoard::PlaceItem(Square& square, const ItemForEditor& data) const {
    Item* item = square.GenItem(false, data.ItemType, data.Color);
    if (!item) return;
    // Marks the piece as placed, which spares it in ChangeFoundCombines with keepPlaced and in
    // CreateMarmalade.
    item->tutorialItem = true;
    item->itemForEditor = data;
    const auto counters = LevelManager::Instance->levelData.GetTargetsByAction(M3CollectingTypes::ReachBottom);
    if (data.ItemType == M3ItemsTypes::INGREDIENT && !counters.empty()) {
        // An ingredient's Color picks among the counters, with the first as fallback; front()
        // needs the check for an empty list above.
        item->GetSpriteRenderer().sprite = TryGetElement(counters, data.Color, counters.front())->extraObject;
    }
}

void FieldBoard::Flow() {
    const LevelManager& manager = *LevelManager::Instance;
    if (manager.StopFall() || manager.gameStatus == M3GameState::RegenLevel) return;
    for (Square* square : flowOrder) {
        if (Item* item = square->GetItem()) item->CheckSquareBelow();
        // Comes after the square's own piece had its chance to leave, so an enter point can be
        // refilled in the same pass.
        if (square->isEnterPoint && !square->GetItem() && square->CanGoInto()) GenSimpleItem(true, *square);
    }
}

Routine FieldBoard::DeleteMatches() {
    ChangeFoundCombines(true);
    co_await EndOfFrame();
    LevelManager::Instance->SetGameStatus(M3GameState::WaitForPopup);
}

void FieldBoard::ChangeFoundCombines(bool keepPlaced) {
    for (int round = 0; round < mostRecolourings; ++round) {
        // Searched anew in each round, because the new colours may have made new matches.
        auto groups = LevelManager::Instance->GetCombineManager().GetCombinedItems(*this, false);
        if (const auto block = AI::GetMarmaladeCombines(*this)) groups.push_back(block->items);
        if (groups.empty()) return;
        for (const std::vector<Item*>& group : groups) {
            for (Item* item : group) {
                if (!keepPlaced || !item->tutorialItem) item->GenColor();
            }
        }
    }
}

void FieldBoard::CreateMarmalade() const {
    for (int i = 0; i < startingMarmalades; ++i) {
        // GetItems(true) leaves out pieces that are special or about to become so. Without a
        // candidate there is no piece, and fewer marmalades are made.
        Item* item = NextRandom(Where(GetItems(true), [](const Item* plain) { return !plain->tutorialItem; }));
        if (item) item->SetType(M3ItemsTypes::MARMALADE, false);
    }
}

// Recolours placed pieces as well, and does not look for matches that the new colours make.
void FieldBoard::RegenItems() {
    for (Item* item : GetItems(true)) {
        if (item->square->IsFree() && !item->square->IsHaveSolidAbove()) item->GenColor();
    }
}

void FieldBoard::DestroyItemsAround(Square& square, Item& item) const {
    for (Item* other : LevelManager::Instance->GetItemsAround9(square)) {
        if (other->Combinable || other->IsExplodable()) other->DestroyItem(true, true, &item);
    }
    // Blocks are hit whether or not a piece stood on them; a square that was hit a moment ago
    // ignores this in DestroyBlock.
    for (Square* around : LevelManager::Instance->GetSquaresAroundSquare(square)) around->DestroyBlock();
}

}  // namespace egg_match
