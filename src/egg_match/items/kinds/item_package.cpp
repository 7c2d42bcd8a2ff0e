/*
 * Destroying a package starts a timed blast instead of removing it at once: Destroy claims the
 * piece and starts a coroutine that swells it, destroys the items around it and then removes it.
 * The flag `started` spans that run, so a second Destroy returns early and IsAnimationFinished
 * stays false. In a swap, Check destroys both of two packages and hands over to any other special
 * partner.
 */
#include "egg_match/items/kinds/item_package.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/effects/expl_around.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/game_blocker.h"
#include "egg_match/turn/level_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"

namespace egg_match {
namespace {

// Seconds.
constexpr float swellTime = 0.35f;
constexpr float burstTime = 0.2f;
constexpr float smokeTime = 0.5f;

constexpr int swollenOrder = 9;

}  // namespace

void ItemPackage::InitItem() {
    Item::InitItem();
    started = canBeStarted = false;
}

void ItemPackage::Destroy(Item&, Item*) {
    if (started || BreakWire()) return;
    started = destroying = true;
    node().GetOrAdd<GameBlocker>();
    StartRoutine(DestroyPackage());
}

void ItemPackage::Check(Item& item1, Item& item2) {
    if (item2.currentType == M3ItemsTypes::PACKAGE) {
        item1.Destroy(item1, &item2);
        item2.Destroy(item2, &item1);
    } else if (IsSpecial(item2.currentType)) {
        item2.Check(item2, item1);
    }
}

Routine ItemPackage::DestroyPackage() {
    const LevelManager& manager = *LevelManager::Instance;
    falling = false;
    GetSpriteRenderer().mask.reset();
    SnapToSquare();
    SetOrder(swollenOrder);
    anim->Play("explode");
    Effects::Make("Prefabs/Effects/_ExplosionAround", node().Position()).Get<ExplAround>().Explode(*square, swellTime);

    co_await Seconds(swellTime);
    canBeStarted = true;
    if (StandsOnJelly()) manager.levelData.targetObject->CheckSquares(manager.GetSquaresAroundSquare(*square));
    field->DestroyItemsAround(*square, *this);
    // The square is given up after 0.35 s, while the piece itself lasts another 0.7 s for burst
    // and smoke. The steps that need `square` must therefore come before this.
    LeaveSquare();
    co_await Seconds(burstTime);
    HideSprites(true);
    co_await Seconds(smokeTime);
    // Cleared before the report, so that IsAnimationFinished is already true for whoever receives
    // it.
    started = false;
    ReportFinished();
    DestroyBehaviour();
}

}  // namespace egg_match
