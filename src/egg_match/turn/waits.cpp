/*
 * Routines that hold the turn back until pieces are destroyed, have fallen or have been collected.
 * Each checks its condition once a frame on references taken at the start, so a piece that
 * disappears counts as finished and one that arrives later is not waited for.
 */
#include "egg_match/turn/waits.h"

#include "egg_match/board/field_board.h"
#include "egg_match/items/i_long_destroyable.h"
#include "egg_match/targets/animate_items.h"
#include "egg_match/turn/destroying_pipeline.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

constexpr double stuckAfter = 1;  // seconds

std::vector<ItemRef> Snapshot() {
    return ItemRef::To(LevelManager::Instance->field().GetItems());
}

// A piece that is not an ILongDestroyable has no effect to wait for, so it may be retried at once.
bool IsPlayingItsEffect(const Item& item) {
    const auto* effect = dynamic_cast<const ILongDestroyable*>(&item);
    return effect && !effect->IsAnimationFinished();
}

}  // namespace

Routine WaitWhileDestroyPipeline(std::vector<ItemRef> items) {
    return WaitWhileDestroyPipeline(std::move(items), {});
}

Routine WaitWhileDestroyPipeline(std::vector<ItemRef> items, Delays delays) {
    const WaitForSecCustom wait;
    DestroyingPipeline::Instance->DestroyItems(std::move(items), std::move(delays), [wait] { wait.Stop(); });
    while (wait.keepWaiting()) co_await NextFrame();
}

Routine WaitWhileDestroying() {
    const auto marked = [](const ItemRef& item) { return item && item->destroying; };
    const std::vector<ItemRef> items = Where(Snapshot(), marked);
    for (double since = Clock::Time(); std::ranges::any_of(items, marked);) {
        if (Clock::Time() - since > stuckAfter) {
            // Restarting the clock gives the retried pieces another full second before the next
            // attempt.
            since = Clock::Time();
            for (const ItemRef& item : items) {
                if (!marked(item) || IsPlayingItsEffect(*item.Get())) continue;
                item->StopDestroy();
                item->DestroyItem();
            }
        }
        co_await NextFrame();
    }
}

Routine WaitWhileFall() {
    const std::vector<ItemRef> items = Snapshot();
    while (std::ranges::any_of(items, [](const ItemRef& item) { return item && item->falling; })) co_await NextFrame();
}

// The flights are listed when this is called, not when the returned routine first runs.
Routine WaitWhileCollect() {
    std::vector<Handle<Node>> flights;
    for (const Handle<AnimateItems>& flight : LevelManager::Instance->animateItems)
        flights.emplace_back(flight->node());
    return WaitForListNull(std::move(flights));
}

// The vector is taken by value so that the routine owns it; a reference could outlive the caller's
// list while this is suspended.
Routine WaitForListNull(std::vector<Handle<Node>> objects) {
    while (!AllNull(objects)) co_await NextFrame();
}

}  // namespace egg_match
