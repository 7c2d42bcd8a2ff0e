// Touches and boosts.
#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/boosts/boost_animation.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "engine/core/input.h"
#include "engine/ui/interface.h"

namespace egg_match {
namespace {

constexpr int extraMoves = 5;
constexpr int extraSeconds = 30;

// Seconds.
constexpr float longestDragBlock = 3;
constexpr float matchDelayAfterBoost = 0.2f;

}  // namespace

// Climbs from the interface node under the pointer through its parents, and reaching this level's
// own node counts as a press on the game. Otherwise the press counts only if the pointer is over
// no interface at all.
bool LevelManager::PressedOnGame() const {
    if (!Input::Pressed()) return false;
    for (const Node* hit = Interface::HitAt(Input::Position()); hit; hit = hit->Parent()) {
        if (hit == &node()) return true;
    }
    return !Interface::IsPointerOverInterface();
}

void LevelManager::HandleTouches() {
    const bool pressed = PressedOnGame();
    if (gameStatus == M3GameState::PreWinAnimations && pressed) skipWin = true;

    // boostPending keeps new touches and drags out from the moment a boost's explosion is made
    // until FindMatchDelay clears it.
    if (TakesTouches() && !IsSwitching() && !boostPending) {
        const Vec2 pointer = Item::GetMousePosition();
        if (Item* item = pressed ? ItemAt(pointer) : nullptr) Touch(*item, pointer);
        // A drag that began during a turn takes effect when the turn has ended.
        if (lastTouchedItem && lastTouchedItem->dragThis && lastTouchedItem->square && !IsBusy()) {
            // The argument points from the pointer back to the press: pressed at (3, 2) and now at
            // (4, 2), it is (-1, 0).
            lastTouchedItem->SwitchDirection(lastTouchedItem->mousePos - pointer);
        }
    }
    if (lastTouchedItem && !Input::Held()) lastTouchedItem->dragThis = false;
}

Item* LevelManager::ItemAt(Vec2 pointer) const {
    const Square* square = field().GetSquareAt(pointer);
    Item* item = square ? square->GetItem() : nullptr;
    return item && !item->destroying ? item : nullptr;
}

void LevelManager::Touch(Item& item, Vec2 pointer) {
    lastTouchedItem = &item;
    if ((tutorialTime && !item.tutorialUsableItem) || dragBlocked) return;
    OnStartPlay.Emit();
    tutorialTime = false;

    const bool area = ActivatedBoostType == M3BoostType::ExplodeArea;
    // A touch on one of these kinds sets off neither Bomb nor ExplodeArea. It goes on to the drag
    // branch, and the boost stays active for a later touch.
    const bool immune = item.currentType == M3ItemsTypes::MULTICOLOR || item.currentType == M3ItemsTypes::INGREDIENT;
    if ((area || ActivatedBoostType == M3BoostType::Bomb) && !immune) {
        SetDragBlocked(true);
        boostPending = true;
        Node& explosion =
            Effects::Make(area ? "Boosts/area_explosion" : "Boosts/simple_explosion", item.square->node().Position());
        explosion.Get<BoostAnimation>().square = item.square;
        UseBoost(M3BoostType::None);
    } else if (item.square->CanGoOut()) {
        item.dragThis = true;
        item.mousePos = pointer;
    }
}

// The amount follows the level, not the boost: either immediate type adds 30 to the limit of a
// timed level and 5 to that of others. Other types stay in ActivatedBoostType until a call with
// None clears them, and only then is OnUseBoost emitted.
void LevelManager::UseBoost(M3BoostType type) {
    const bool immediate = type == M3BoostType::ExtraMoves || type == M3BoostType::ExtraTime;
    if (immediate) levelData.limit += levelData.IsTimed() ? extraSeconds : extraMoves;
    ActivatedBoostType = immediate ? M3BoostType::None : type;
    if (ActivatedBoostType == M3BoostType::None) OnUseBoost.Emit();
}

void LevelManager::FindMatchDelay() {
    delayedCall(matchDelayAfterBoost, [this] {
        // Cleared before the search, because FallingDown keeps looping without a sweep while a
        // boost is pending.
        boostPending = false;
        FindMatches();
    });
}

void LevelManager::delayedCall(float seconds, std::function<void()> action) {
    if (action) Invoke(seconds, std::move(action));
}

void LevelManager::StartSwitch(Routine routine) {
    if (!IsSwitching()) coSwitching = StartRoutine(std::move(routine));
}

// Each call cancels the previous timer. A block lifts by itself after three seconds only if moveID
// is still the same; otherwise it holds until a call with false, such as the one at the end of
// FallingDown.
void LevelManager::SetDragBlocked(bool blocked) {
    dragBlocked = blocked;
    resetBlock.Stop();
    if (!blocked) return;
    resetBlock = Invoke(longestDragBlock, [this, move = moveID] {
        if (move == moveID) dragBlocked = false;
    });
}

}  // namespace egg_match
