/*
 * Keeps the number still missing for one goal and decides what counts towards it. Pieces and
 * blocks given to CheckTarget are matched by sprite; a match does not lower the count but starts a
 * flight to the display, and the end of that flight hands this counter to FulfillTarget. Kinds set
 * FromLevel can also be recounted from the boards, a Spread kind changes its squares at once, and
 * star goals follow the score. A recount of all boards writes count, while one of the board in
 * play leaves it alone.
 */
#include "egg_match/targets/target_counter.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/item.h"
#include "egg_match/screen/target_gui.h"
#include "egg_match/targets/animate_items.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

// Here subLevel is a switch, not a board number: 0 gives all boards, and any other value gives the
// board in play.
std::vector<Handle<FieldBoard>> Boards(int subLevel) {
    const LevelManager& manager = *LevelManager::Instance;
    return subLevel == 0 ? manager.fieldBoards : std::vector{Handle<FieldBoard>(manager.field())};
}

}  // namespace

// The icon is read from extraObjects, so that member must stay declared before extraObject.
TargetCounter::TargetCounter(const TargetContainer& kind, const TargetObject& entry, const LevelData& level)
    : targetLevel(kind),
      targetTemplate(kind.targetTemplate),
      collectingAction(kind.collectAction),
      count(entry.count),
      extraObjects(entry.sprites.empty() ? kind.defaultSprites : entry.sprites),
      extraObject(TryGetElement(extraObjects, 0)),
      NotFinishUntilMoveOut(entry.NotFinishUntilMoveOut) {
    showScores = IsStars() && entry.ShowTheScore;
    // With the score shown, the entry's count names a star, and the goal becomes the points that
    // this star needs.
    if (showScores) count = level.StarScore(entry.count);
    Savecount = preCount = count;
}

int TargetCounter::GetCount(bool game) {
    if (!game) return std::max(GetCountForSquares(0), 0);
    // For a Spread kind, count holds the squares still uncovered, but the display shows the
    // covered ones: with 40 squares and 12 missing it shows 28. The total comes from the last
    // recount of all boards.
    return collectingAction == M3CollectingTypes::Spread ? countALlsquares - count : count;
}

int TargetCounter::GetCountForSquares(int subLevel) {
    // These kinds have no blocks to recount, so their running count is the answer for either value
    // of subLevel.
    if (targetLevel.setCount != M3SetCount::FromLevel || collectingAction == M3CollectingTypes::ReachBottom)
        return count;
    const int left =
        collectingAction == M3CollectingTypes::Spread ? GetSquareSpreadCount(subLevel) : GetSquareTargetCount(subLevel);
    // The display goes on showing what the whole level lacks.
    if (subLevel == 0) count = left;
    return left;
}

int TargetCounter::GetSquareTargetCount(int subLevel) const {
    int blocks = 0;
    for (const Handle<FieldBoard>& board : Boards(subLevel)) blocks += board->CountSquaresByType(targetTemplate);
    return blocks;
}

int TargetCounter::GetSquareSpreadCount(int subLevel) {
    int squares = 0;
    for (const Handle<FieldBoard>& board : Boards(subLevel)) {
        squares += static_cast<int>(std::ranges::count_if(board->squaresArray, &Square::IsAvailable));
    }
    if (subLevel == 0) countALlsquares = squares;
    return squares - GetSquareTargetCount(subLevel);
}

bool TargetCounter::IsTargetReachedSublevel() {
    if (targetLevel.CanSwithSublevel) return true;
    if (collectingAction == M3CollectingTypes::ReachBottom && LevelManager::Instance->field().IngredientsByEditor) {
        return CountItemsOnBoard() == 0;
    }
    // The 1 means the board in play, whichever that is, and keeps count untouched.
    return GetCountForSquares(1) < 1;
}

bool TargetCounter::Counts(Sprite sprite) const {
    return Contains(extraObjects, sprite);
}

void TargetCounter::CheckTarget(const std::vector<Item*>& items) {
    for (const Item* item : items) OnCheckTarget(item->node(), item->instanceID, item->GetSprite());
}

void TargetCounter::CheckTarget(const std::vector<Square*>& squares) {
    if (collectingAction == M3CollectingTypes::Spread) return Spread(squares);
    for (const Square* square : squares) {
        // A block counts only once it has really gone: a hit may leave it standing.
        const bool counted =
            collectingAction == M3CollectingTypes::Clear ? square->IsCleared() : square->destroyedTarget;
        if (counted) OnCheckTarget(square->node(), square->hashCode, square->GetSprite());
    }
}

void TargetCounter::Spread(const std::vector<Square*>& squares) {
    // The jelly spreads only from a group that already holds some; one such square is enough to
    // cover the whole group.
    if (count <= 0 || std::ranges::none_of(squares, &Square::HasJelly)) return;
    for (Square* square : squares) square->SetType(M3SquareTypes::JellyBlock);
    GetCountForSquares(0);
}

void TargetCounter::CheckBottom() {
    if (collectingAction != M3CollectingTypes::ReachBottom) return;
    for (const Square* square : LevelManager::Instance->field().GetBottomRow()) {
        Item* item = square->GetItem();
        if (!item || item->falling || !Counts(item->GetSprite())) continue;
        // The flight takes its start and sprite from the piece, so it must be set up before the
        // piece is destroyed.
        CheckTarget({item});
        item->DestroyBehaviour();
        LevelManager::Instance->FindMatches();
    }
}

void TargetCounter::CheckScore() {
    if (!IsStars()) return;
    // Worked out anew from the starting count, so repeated calls do no harm: a goal of 3 stars
    // with 2 reached leaves 1, and a score beyond the goal leaves 0.
    preCount = count = std::max(Savecount - (showScores ? LevelManager::Score : LevelManager::Instance->stars), 0);
}

void TargetCounter::changeCount(int delta) {
    preCount = count = std::max(count + delta, 0);
    if (count == 0 && !LevelManager::Instance->DragBlocked()) LevelManager::Instance->CheckWinLose();
}

int TargetCounter::CountItemsOnBoard() const {
    return static_cast<int>(std::ranges::count_if(LevelManager::Instance->field().GetItems(),
                                                  [this](const Item* item) { return Counts(item->GetSprite()); }));
}

int TargetCounter::CountInFlight() const {
    return static_cast<int>(std::ranges::count(LevelManager::Instance->animateItems, this, &AnimateItems::counter));
}

void TargetCounter::OnCheckTarget(const Node& source, int hashCode, Sprite sprite) {
    // The count falls only when a flight lands, so those under way are already spoken for: with 2
    // missing and 2 flying, a third piece is ignored.
    if (!Counts(sprite) || count <= CountInFlight()) return;
    const auto& flights = LevelManager::Instance->animateItems;
    // A source that is checked again while its flight is still listed must not count twice.
    if (std::ranges::count(flights, hashCode, &AnimateItems::linkObjectHash) > 0) return;

    const Vec2 start = source.Position();
    AnimateItems& flight = AnimateItems::Create();
    flight.linkObjectHash = hashCode;
    flight.counter = this;
    // Without a bound display the flight ends where it began, but still books its piece. The
    // callback holds this counter's address, so the counter must stay in place until the landing.
    flight.InitAnimation(sprite, start, TargetGui ? TargetGUI::GetTargetGUIPosition(extraObject.Name()) : start,
                         [this] { LevelManager::Instance->levelData.targetObject->FulfillTarget(*this); });
}

}  // namespace egg_match
