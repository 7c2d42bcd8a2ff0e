// The player's swap of two pieces.
#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/matching/combine.h"
#include "egg_match/matching/item_combine_behaviour.h"
#include "egg_match/turn/game_blocker.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match/turn/waits.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace egg_match {
namespace {

using enum M3ItemsTypes;

constexpr float shortestDrag = 0.1f;  // world units
constexpr float swapTime = 0.2f;      // seconds
constexpr float swapLift = 0.18f;     // how much larger the dragged piece is half way
constexpr int frontOrder = 3;

bool Either(const Item& a, const Item& b, M3ItemsTypes type) {
    return a.currentType == type || b.currentType == type;
}

bool BothBonuses(const Item& a, const Item& b) {
    return IsSpecial(a.currentType) && IsSpecial(b.currentType) && a.CombinableWithBonus && b.CombinableWithBonus;
}

int CombinePriority(const Item& item) {
    // Used for a piece without an ItemCombineBehaviour. Lower numbers win in BonusesAnimation, so
    // such a piece yields to one with a priority below 100.
    constexpr int lowest = 100;
    const auto behaviour = item.TryGet<ItemCombineBehaviour>();
    return behaviour ? behaviour->priority : lowest;
}

}  // namespace

void Item::SwitchDirection(Vec2 delta) {
    if (glm::length(delta) <= shortestDrag) return;
    LevelManager& manager = *LevelManager::Instance;
    // Blocked before anything else is decided. Each way out must lift it again: ResetDrag when no
    // swap starts, and Switching at its end.
    manager.SetDragBlocked(true);

    Cell step;
    // The larger axis decides: (0.5, 0.2) gives stepLeft and (0.2, -0.5) gives stepUp. With both
    // equal, step stays empty and the drag is dropped.
    if (std::abs(delta.x) > std::abs(delta.y)) step = delta.x > 0 ? stepLeft : stepRight;
    if (std::abs(delta.x) < std::abs(delta.y)) step = delta.y > 0 ? stepDown : stepUp;
    const Square* neighborSquare = step != Cell{} && square->CanGoOut() ? square->GetNeighbor(step) : nullptr;
    if (!neighborSquare || !neighborSquare->GetItem() || !neighborSquare->CanGoOut()) return ResetDrag();

    dragThis = false;
    manager.StartSwitch(Switching(neighborSquare->GetItem()));
}

Vec2 Item::GetMousePosition() {
    return LevelManager::Instance->m_camera->ScreenToWorld({Input::Position(), 0});
}

bool Item::ContainsBoth(const Item& other, M3ItemsTypes type1, M3ItemsTypes type2) const {
    return (currentType == type1 && other.currentType == type2) || (currentType == type2 && other.currentType == type1);
}

void Item::ResetDrag() {
    dragThis = false;
    LevelManager::Instance->SetDragBlocked(false);
}

// The level manager runs this, as it goes on after both pieces have gone back to the pool. After every wait the
// pieces are reached through their references, so that one which has gone meanwhile is an error and not another piece.
Routine Item::Switching(ItemRef switchItem) {
    LevelManager& manager = *LevelManager::Instance;
    const ItemRef self = this;
    // The squares change hands before anything moves on screen, so that the matches are looked up
    // on the board as it would be after the swap, and Slide has its targets.
    ExchangeSquares(*switchItem);
    std::vector<Combine> combines = GetMatchesAround();
    for (Combine& combine : switchItem->GetMatchesAround()) combines.push_back(std::move(combine));

    // When one of the pair is MULTICOLOR, only the dragged piece slides and the other stays in its
    // place.
    const bool moveBoth = !Either(*this, *switchItem, MULTICOLOR);
    Effects::PlaySound("swap");
    co_await Slide(switchItem, moveBoth);

    const bool freeMove = manager.ActivatedBoostType == M3BoostType::FreeMove;
    if (!self->AcceptsSwitch(*switchItem, !combines.empty(), freeMove)) {
        // A second exchange restores the board, and the slide back follows the restored squares. A
        // piece that did not move on the way out starts and ends at the same point here.
        self->ExchangeSquares(*switchItem);
        Effects::PlaySound("refuse");
        co_await Slide(switchItem, true);
        self->ResetDrag();
        co_return;
    }

    // A free move uses up the boost. It takes nothing from the limit and does not raise moveID.
    if (freeMove) {
        manager.UseBoost(M3BoostType::None);
    } else {
        if (!manager.levelData.IsTimed()) --manager.levelData.limit;
        ++manager.moveID;
    }
    manager.lastDraggedItem = self;
    manager.lastSwitchedItem = switchItem;
    // Protection left over from an earlier change must not spare a piece that the player has just
    // swapped.
    self->dontDestroyForThisCombine = switchItem->dontDestroyForThisCombine = false;

    // Before the pair's own blocker exists: only the effect below takes that one away.
    co_await Until([&] { return !manager.StopFall(); });
    Item& dragged = *self;
    Item& other = *switchItem;
    dragged.BonusesAnimation(other);
    manager.FindMatches();

    std::vector<Item*> matched;
    // Two bonuses that combine with each other act through Check alone, and matches found around
    // them are left out.
    if (!BothBonuses(dragged, other)) {
        for (const Combine& combine : combines) {
            // The new bonus goes to the swapped piece of the match's colour. If red is dragged
            // onto blue, a red match gives it to the dragged piece and a blue one to the other.
            Item& heir = combine.color == dragged.GetColor() && dragged.HasColor() ? dragged : other;
            if (combine.nextType != NONE) heir.nextType = combine.nextType;
            // The two searches can return the same piece, which must be listed once.
            for (Item* item : combine.items) AddOnce(matched, item);
        }
    }
    const std::optional<Vec3> centre = LevelManager::CentreOfPlainMatch(matched);
    // Taken before Check, which may send pieces back to the pool. The wait below then follows
    // these pieces and not others that reuse their objects.
    const std::vector<ItemRef> doomed = ItemRef::To(matched);
    dragged.Check(dragged, other);

    if (!doomed.empty()) co_await WaitWhileDestroyPipeline(doomed);
    if (centre) LevelManager::Match(*centre);
    manager.CheckBottom();
    // Turns any nextType that destruction has not used up into its bonus.
    CheckAndChangeTypes();
    // The dragged piece may be back in the pool by now, and out again as another one that the player holds.
    if (self) self->dragThis = false;
    manager.SetDragBlocked(false);
}

// Moves the pieces to the squares they now hold, so ExchangeSquares has to come first. The targets
// are read anew in each frame.
Routine Item::Slide(ItemRef other, bool moveOther) {
    const ItemRef self = this;
    const Vec2 from = GetPosition();
    const Vec2 otherFrom = other->GetPosition();
    SetOrder(frontOrder);
    for (float time = 0; time < swapTime;) {
        co_await NextFrame();
        time += Clock::Delta();
        // The last frame may overshoot swapTime. The clamp makes it end exactly on the square.
        const float progress = Clamp01(time / swapTime);
        self->MoveTo(Lerp(from, self->square->GetPosition(), progress));
        // The sine is 0 at both ends and 1 half way, so the piece grows to 1.18 times its size and
        // shrinks back.
        self->node().SetLocalScale(scale * (1 + swapLift * std::sin(pi * progress)));
        if (moveOther) other->MoveTo(Lerp(otherFrom, other->square->GetPosition(), progress));
    }
    self->node().SetLocalScale(scale);
    self->SetOrder(restingOrder);
}

// Both pieces must be on a square. Calling it twice puts everything back.
void Item::ExchangeSquares(Item& other) {
    std::swap(square, other.square);
    square->SetItem(this);
    other.square->SetItem(&other);
}

// The order of the tests is the rule: MULTICOLOR with an INGREDIENT or SPIRAL is refused even if a
// match forms, after that a match is enough, and only then do the bonus flags and a free move
// count.
bool Item::AcceptsSwitch(const Item& other, bool formsCombine, bool freeMove) const {
    const bool multicolor = Either(*this, other, MULTICOLOR);
    if (ContainsBoth(other, MULTICOLOR, INGREDIENT) || ContainsBoth(other, MULTICOLOR, SPIRAL)) return false;
    if (formsCombine) return true;
    if (ContainsBoth(other, TimeBomb, TimeBomb)) return false;
    const bool bonus = IsSpecial(currentType) || IsSpecial(other.currentType);
    // Without a match, a bonus can be swapped only if both pieces allow it, and a free move does
    // not get round this.
    if (bonus && !(CombinableWithBonus && other.CombinableWithBonus)) return false;
    return multicolor || freeMove || IsSwitchBonus(other);
}

bool Item::IsSwitchBonus(const Item& other) const {
    if (ContainsBoth(other, MULTICOLOR, MULTICOLOR)) return true;
    if (Either(*this, other, MULTICOLOR) && (Combinable || other.Combinable)) return true;
    // Two pieces that are not plain may be swapped without a match if both are Combinable and
    // neither is an INGREDIENT.
    return !IsPlain() && !other.IsPlain() && !Either(*this, other, INGREDIENT) && Combinable && other.Combinable;
}

void Item::BonusesAnimation(Item& other) {
    if (!Combinable || !other.Combinable || !CombinableWithBonus || !other.CombinableWithBonus) return;
    const bool multicolor = Either(*this, other, MULTICOLOR);
    if (!multicolor && !BothBonuses(*this, other)) return;
    (CombinePriority(*this) <= CombinePriority(other) ? *this : other).SetOrder(frontOrder);
    // The blocker sits on the dragged piece's own node, and GetOrAdd keeps a second call from
    // adding another.
    if (!multicolor) node().GetOrAdd<GameBlocker>();
}

void Item::CheckAndChangeTypes() {
    const LevelManager& manager = *LevelManager::Instance;
    if (manager.gameStatus != M3GameState::Playing) return;
    // ChangeType does nothing for a piece with no nextType, so the whole field can be passed
    // through it. The bonuses made here start out protected.
    for (Item* item : manager.field().GetItems(false, {}, true)) item->ChangeType(true, false);
}

}  // namespace egg_match
