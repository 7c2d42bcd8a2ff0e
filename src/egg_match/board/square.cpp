/*
 * Works out where a piece on a square comes from and goes to, and makes new pieces for it. The
 * links are set in two passes over the whole board: SetTeleports on all squares first, then
 * GetEnterPoint and SetDirection, which read the teleport links from both ends. The questions
 * about what lies further up rely on sequenceBeforeThisSquare, which the board fills after that.
 * Neighbours are found through the field, so it has to be set before anything else is asked.
 */
#include "egg_match/board/square.h"

#include "egg_match/board/field_board.h"
#include "egg_match/effects/teleport_director.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match/turn/object_pooler.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {
namespace {

/// A new piece is an ingredient with a chance of one in (what is left of the limit / this).
constexpr int limitPerIngredientDraw = 3;

}  // namespace

void Square::Load(const Element& element) {
    element.Read("type", type);
    element.Read("score", score);
    element.Read("canMoveIn", canMoveIn);
    element.Read("canMoveOut", canMoveOut);
    element.Read("cannotBeDestroy", cannotBeDestroy);
    element.Read("undestroyable", undestroyable);
    element.Read("aboveItem", aboveItem);
    element.Read("layers", layerSprites);
    element.Read("debris", debrisColor);
}

Vec2 Square::GetFallStep() const {
    return field->ToOffset(direction);
}

Sprite Square::GetSprite() const {
    return GetSubSquare().Get<SpriteRenderer>().sprite;
}

Square* Square::GetNeighbor(Cell step, bool considerRestrictions, bool safe) const {
    // By default steps to holes and off the board give null, even with `safe`. Without
    // restrictions a hole can be returned, and `safe` can give the square itself, as for a step
    // left from column 0.
    if (considerRestrictions && IsDirectionRestricted(step)) return nullptr;
    return field->GetSquare(col + step.col, row + step.row, safe);
}

std::vector<Square*> Square::GetAllNeghborsCross() const {
    return WhereNotNull<Square*>({GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()});
}

bool Square::IsDirectionRestricted(Cell step) const {
    return Contains(directionRestriction, step);
}

Square* Square::GetPreviousSquare() const {
    // A teleport that leads here goes before any neighbour.
    if (teleportOrigin) return teleportOrigin;
    for (Square* neighbour : GetAllNeghborsCross()) {
        // A neighbour feeds this square when its direction points here: column 2 of row 2 with
        // direction down feeds column 2 of row 3. One that starts a teleport sends its pieces
        // elsewhere and is skipped. If several fit, the first in the order bottom, top, left,
        // right is taken.
        if (!neighbour->teleportDestination && neighbour->GetCell() + neighbour->direction == GetCell())
            return neighbour;
    }
    return nullptr;
}

// Walks up the line to its enter point, or to the last square that something feeds from above. A
// square that nothing feeds is its own enter point.
Square& Square::GetEnterPoint() {
    Square* head = this;
    // The count ends the walk on a board whose directions run in a circle.
    for (std::size_t steps = field->squaresArray.size(); steps > 0 && !head->isEnterPoint; --steps) {
        Square* previous = head->GetPreviousSquare();
        if (!previous || previous->IsNone()) break;
        head = previous;
    }
    return *head;
}

bool Square::IsHaveSolidAbove() const {
    // Pieces are made in an enter point itself, so nothing above can cut it off. Elsewhere one
    // square that is closed either way is enough.
    return !isEnterPoint && !std::ranges::all_of(sequenceBeforeThisSquare, &Square::IsFree);
}

bool Square::IsItemAbove() const {
    for (const Square* above : sequenceBeforeThisSquare) {
        // The nearest squares come first, so an obstacle hides all pieces beyond it, and a piece
        // held inside the obstacle does not count either.
        if (!above->IsFree()) return false;
        if (above->item) return true;
    }
    return false;
}

Square* Square::GetOpenNextSquare() const {
    return nextSquare && !nextSquare->item && CanGoOut() && nextSquare->CanGoInto() ? nextSquare : nullptr;
}

void Square::CheckFallOut() {
    if (Square* next = GetOpenNextSquare(); next && item) item->ReplaceCurrentSquareToFalling(*next);
}

void Square::SetTeleports() {
    teleportDestination = field->GetSquare(teleportDestinationCoord);
    // Written into the other square, so this has to run on the whole board before teleportOrigin
    // is read anywhere.
    if (teleportDestination) teleportDestination->teleportOrigin = this;
}

void Square::SetDirection() {
    nextSquare = teleportDestination ? teleportDestination : GetNeighbor(direction);
    // GetNeighbor already refuses holes, but a teleport could still lead into one.
    if (IsNone() || (nextSquare && nextSquare->IsNone())) nextSquare = nullptr;
    if (teleportDestination || teleportOrigin) CreateTeleports();
}

void Square::CreateTeleports() {
    // A square that is both the end of one teleport and the start of another shows the exit. An
    // entrance sits on the edge towards the fall, an exit on the opposite edge.
    const bool enter = !teleportOrigin;
    teleport = field->Decorate("Teleport", *this, enter ? 0.5f : -0.5f).Get<TeleportDirector>();
    teleport->SetTeleport(enter);
}

// Gives null when the square takes no piece or the pool has none of that kind, so callers have to
// check. A negative colour means a random one.
Item* Square::GenItem(bool falling, M3ItemsTypes itemType, int color) {
    if (!CanGoInto()) return nullptr;
    const bool plain = itemType == M3ItemsTypes::NONE;
    // Only a plain piece without a set colour may turn out to be an ingredient.
    Item* made = plain && color < 0 ? GetIngredientItem() : nullptr;
    if (!made) made = ObjectPooler::Instance->GetPooled<Item>(plain ? "Item" : EnumName(itemType));
    if (!made) {
        Log::Error("there is no {} in pool ", EnumName(itemType));
        return nullptr;
    }

    made->PutOn(*this);
    if (color >= 0) {
        made->SetColor(color);
    } else {
        made->GenColor();
    }
    made->CheckPlusFive();
    if (!plain) made->PlayAppearAnimation();
    if (falling) made->Enter();
    return made;
}

Item* Square::GetIngredientItem() const {
    LevelData& level = LevelManager::Instance->levelData;
    // None is made at the end of a line, where it would already have reached the bottom.
    if (IsObstacle() || IsBottom() || field->IngredientsByEditor) return nullptr;
    const TargetCounter* counter = NextRandom(level.GetTargetsByAction(M3CollectingTypes::ReachBottom));
    const Item* kind = counter ? ObjectPooler::Instance->FindKind(counter->targetTemplate) : nullptr;
    if (!kind) return nullptr;

    const auto onBoard = std::ranges::count_if(field->GetItems(),
                                               [&](const Item* other) { return counter->Counts(other->GetSprite()); });
    const auto underWay = onBoard + counter->CountInFlight();
    // Pieces on the board and those still in flight count together: with a SpawnAmount of 2 and a
    // count of 1, one under way is enough to stop more.
    if (underWay >= kind->SpawnAmount || underWay >= counter->count) return nullptr;
    // A limit of 30 gives a range of 10, so about one draw in ten succeeds; the chance rises as
    // the limit shrinks.
    if (Random::Range(0, level.limit / limitPerIngredientDraw) != 0) return nullptr;

    Item* ingredient = ObjectPooler::Instance->GetPooled<Item>(counter->targetTemplate);
    // The count above knows pieces by their sprite, so a new ingredient has to carry its counter's
    // picture.
    if (ingredient) ingredient->GetSpriteRenderer().sprite = counter->extraObject;
    return ingredient;
}

std::vector<Item*> Square::FindMatchesAround(int matches) const {
    if (!item || !item->CanMatch()) return {};
    std::vector<Item*> group{item};
    // The group is both the result and the queue of pieces still to look around. It grows during
    // the loop, hence the index instead of iterators; AddOnce keeps a piece from entering twice,
    // which lets the loop end.
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Square* neighbour : group[i]->square->GetAllNeghborsCross()) {
            Item* other = neighbour->item;
            if (other && other->CanMatch() && other->GetColor() == item->GetColor()) AddOnce(group, other);
        }
    }
    // Two connected pieces with `matches` at 3 give an empty list.
    if (std::ssize(group) < matches) group.clear();
    return group;
}

int Square::GetMatchColorAround(int color) const {
    const auto matches = [=](const Square* square) {
        return square && square->item && square->item->GetColor() == color;
    };
    int count = 0;
    for (const Cell step : {stepDown, stepUp, stepRight, stepLeft}) {
        const Square* near = GetNeighbor(step);
        if (matches(near)) count = 1;
        if (near && matches(near->GetNeighbor(step))) ++count;
    }
    return count;
}

}  // namespace egg_match
