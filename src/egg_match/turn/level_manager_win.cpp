// The fireworks between meeting the targets and the win.
#include "egg_match/board/field_board.h"
#include "egg_match/effects/effects.h"
#include "egg_match/effects/trail_effect.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

constexpr int mostTrails = 5;
constexpr float trailHeight = 10;  // world units

// What each skipped trail is worth, before it is divided by the number of colours.
constexpr int leastSkipScore = 500;
constexpr int mostSkipScore = 2999;

// Seconds.
constexpr float trailPause = 0.3f;
constexpr float bonusPause = 0.1f;
constexpr float finalPause = 1;

}  // namespace

Routine LevelManager::PreWinAnimationsCor() {
    // Taken now because SendTrails ends by setting the limit to 0. A limit of 12 gives 5 and a
    // limit of 3 gives 3.
    const int bonusCount = std::clamp(levelData.limit, 0, mostTrails);
    Effects::PlaySound("win");
    Effects::Announce("Well done!");
    co_await UntilWinSkipped(SendTrails(levelData.IsTimed() ? mostTrails : bonusCount));
    co_await UntilWinSkipped(SetOffBonuses());

    // Resetting skipWin keeps this skip from carrying over to the next win. With bonusCount 5, a
    // draw of 1200 and a colorLimit of 6, the score grows by 1000; the test on colorLimit prevents
    // a division by zero.
    if (std::exchange(skipWin, false) && levelData.colorLimit > 0) {
        AddScore(bonusCount * Random::RangeInclusive(leastSkipScore, mostSkipScore) / levelData.colorLimit);
    }
    SetGameStatus(M3GameState::Win);
}

// Runs the routine beside this one and looks at skipWin once a frame. If the skip came during an
// earlier stage, the routine is not started at all.
Routine LevelManager::UntilWinSkipped(Routine routine) {
    if (skipWin) co_return;
    const RoutineHandle running = StartRoutine(std::move(routine));
    while (running.Running() && !skipWin) co_await NextFrame();
    running.Stop();
}

Routine LevelManager::SendTrails(int count) {
    std::vector<RoutineHandle> flights;
    for (const ItemRef& target : ItemRef::To(field().GetRandomItems(count))) {
        if (!target) continue;
        auto& trail = Effects::Make(winTrail, {field().GetPosition().x, trailHeight, 0}).Get<TrailEffect>();
        flights.push_back(trail.StartAnim(target->node().Position(), [this, target] {
            if (!levelData.IsTimed()) --levelData.limit;
            // Tested again on landing, since the piece may have gone while the trail was flying.
            if (target) target->SetType(RandomStripe(), false);
        }));
        co_await Seconds(trailPause);
    }
    co_await Until([&] { return std::ranges::none_of(flights, &RoutineHandle::Running); });
    // Trails pay for at most five moves, and a timed level pays for none, so the rest of the limit
    // is dropped here.
    levelData.limit = 0;
}

// Sets off one bonus per round and lets FindMatches settle the board. Bonuses that this creates
// are picked up in later rounds, and those already being destroyed are passed over but still keep
// the loop going.
Routine LevelManager::SetOffBonuses() {
    do {
        const auto waiting = Where(field().GetAllExtaItems(), [](const Item* item) { return !item->destroying; });
        if (!waiting.empty()) {
            Item& bonus = *waiting.front();
            Item* partner =
                bonus.currentType == M3ItemsTypes::MULTICOLOR ? TryGetElement(field().GetRandomItems(1), 0) : nullptr;
            if (partner) {
                bonus.Check(bonus, *partner);
            } else {
                bonus.DestroyItem(true);
            }
            FindMatches();
        }
        co_await Seconds(bonusPause);
    } while (IsBusy() || !field().GetAllExtaItems().empty());
    co_await Seconds(finalPause);
}

}  // namespace egg_match
