// How a piece is destroyed, and how it changes into a bonus.
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/items/plus_five_bonus.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/object_pooler.h"

namespace egg_match {
namespace {

using enum M3ItemsTypes;

// How long SmoothDestroy lets the destroy animation run before DestroyBehaviour puts the piece
// back in the pool.
constexpr float fadeTime = 0.5f;  // seconds
constexpr float protectionTime = 0.5f;
// Caps the number in the sound's name: combo 0 plays pop1, combo 4 plays pop5, and combo 5 or
// higher plays pop6.
constexpr int popSounds = 6;

/// Keeps the fireworks after a win from feeding themselves; it counts over the whole run of the game.
bool MayMakeBonusAfterWin() {
    constexpr int allowed = 4;
    static int made = 0;
    // The count rises before the comparison, so the first four calls return true and the fifth and
    // later ones false.
    return ++made <= allowed;
}

}  // namespace

// Decides whether a hit takes effect. BreakWire stands last in the first test because it changes
// the board: only a running piece that is on a square and not already being destroyed may use up
// its wire.
void Item::DestroyItem(bool showScore, bool particles, Item* explodedBy, bool explEffect) {
    if (!Running() || !square || destroying || BreakWire()) return;
    // These flags hold off a match, but not a blast that names its source in explodedBy, nor a hit
    // on a reserved piece.
    const bool spared =
        !explodedBy && !IsReserved() && (dontDestroyForThisCombine || dontDestroyOnThisMove || needFall);
    if (spared || !IsExplodable() || (currentType == INGREDIENT && square->nextSquare)) return StopDestroy();

    // Set before the routine starts, so that a second hit in the meantime returns at the first
    // test and the score is added once.
    destroying = true;
    // ItemMulticolor::Destroy reads this colour to choose which pieces to strike.
    if (explodedBy && explodedBy->HasColor()) explodedColor = explodedBy->GetColor();
    LevelManager::Instance->FindMatches();
    StartRoutine(DestroyCor(showScore, particles, explEffect));
}

Routine Item::DestroyCor(bool showScore, bool particles, bool explEffect) {
    LevelManager& manager = *LevelManager::Instance;
    const Vec3 position = node().Position();
    if (explEffect || globalExplEffect) Effects::Show("Prefabs/Effects/Replace", position, 1);
    if (particles && ((IsPlain() && nextType == NONE) || currentType == SPIRAL)) {
        Effects::Splash(position, GetColor(), GetSprite());
        Effects::PlaySound("pop" + std::to_string(std::min(manager.combo + 1, popSounds)));
    }
    if (plusTimeObj) std::exchange(plusTimeObj, nullptr)->Destroy();
    if (showScore) Effects::PopUpScore(scoreForItem, position, GetColor());
    manager.AddScore(scoreForItem);
    manager.levelData.targetObject->DestroyEvent(*this);

    co_await FixedStep();
    // Read before Destroy, which may send the piece back to the pool. After that call only the two
    // locals are used.
    const bool special = IsSpecial(currentType);
    Destroy(*this, nullptr);
    if (special) LevelManager::Match(position);
}

// True means that the wire took the hit: the block is damaged, the destroy flags are cleared, and
// the caller must leave the piece alone.
bool Item::BreakWire() {
    if (!square || square->type != M3SquareTypes::WireBlock) return false;
    square->DestroyBlock();
    StopDestroy();
    return true;
}

void Item::StopDestroy() {
    destroying = destroyNext = false;
}

void Item::SmoothDestroy() {
    if (!Running()) return;
    destroying = true;
    PlayDestroyAnimation("destroy");
    if (currentType == MULTICOLOR) Effects::ShowPooled("FireworkSplashMulticolor", node().Position());
    StartRoutine([this]() -> Routine {
        co_await Seconds(fadeTime);
        DestroyBehaviour();
    });
}

// The last step of destruction. A pending nextType becomes a new piece first, while the square is
// still known, and then this one goes to the pool unless it is to stay. As destroying is already
// set, ChangeType does not call back into here.
void Item::DestroyBehaviour() {
    if (!Running()) return;
    destroying = true;
    // The order matters: MayMakeBonusAfterWin counts each call, so it is reached only with a bonus
    // pending during the animations before the win.
    if (nextType != NONE &&
        (LevelManager::Instance->gameStatus != M3GameState::PreWinAnimations || MayMakeBonusAfterWin())) {
        ChangeType(true, true);
    }
    // A stripe that is hit just after it was made fires, and stays.
    const bool stays = dontDestroyOnThisMove || (dontDestroyForThisCombine && IsStriped(currentType));
    if (stays && square && square->GetItem() == this) return StopDestroy();
    OnDestroyItem();
    ObjectPooler::Instance->PutBack(node());
}

void Item::OnDestroyItem() {
    // Has to come before square is cleared, since it finds the square to empty through that
    // pointer.
    LeaveSquare();
    square = previousSquare = nullptr;
    StopDestroy();
}

Item* Item::ChangeType(bool protect, bool destroyBlock) {
    // The pending type is used up even if a later test fails, so a failed change is not tried
    // again.
    const M3ItemsTypes type = std::exchange(nextType, NONE);
    if (type == NONE || !Running() || !square || (square->GetItem() && square->GetItem() != this)) return nullptr;
    Square& place = *square;
    Item* made = place.GenItem(false, type, HasColor() ? GetColor() : -1);
    if (!made) return nullptr;

    if (protect) {
        made->dontDestroyForThisCombine = true;
        made->StartRoutine([made]() -> Routine {
            co_await Seconds(protectionTime);
            made->dontDestroyForThisCombine = false;
        });
    }
    if (destroyBlock) place.DestroyBlock();
    if (LevelManager::Instance->levelLoaded) {
        Effects::Show("Prefabs/Effects/BonusMade", place.node().Position(), 1);
        Effects::PlaySound("bonus");
    }
    // A direct change, as from SetType, retires the old piece here. When DestroyBehaviour is the
    // caller, it does so itself.
    if (!destroying) DestroyBehaviour();
    return made;
}

Item* Item::SetType(M3ItemsTypes newType, bool destroyBlock) {
    if (destroying) return nullptr;
    nextType = newType;
    // The new piece gets no protection, so the caller can set it off at once, as
    // ItemMulticolor::SetTypeByColor does.
    return ChangeType(false, destroyBlock);
}

}  // namespace egg_match
