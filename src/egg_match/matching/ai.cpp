/*
 * Runs an endless search for a possible move and shows it as a tip. CheckPossibleCombines restarts
 * the loop; each round waits until the level manager takes touches and is idle, asks FindHint for
 * a move and hands it to showTip. With `autoPlay` on, showTip can also make the move and set
 * `changeTipAI`, which the next FindHint reads and Search then clears.
 */
#include "egg_match/matching/ai.h"

#include "egg_match/board/field_board.h"
#include "egg_match/items/i_colorable_component.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/object_pooler.h"

namespace egg_match {
namespace {

// Seconds.
constexpr float searchDelay = 1;
constexpr float tipDelay = 1;

constexpr int blockColors = 6;

}  // namespace

void AI::Load(const Element& element) {
    element.Read("autoPlay", autoPlay);
}

void AI::Init() {
    if (const Item* plain = ObjectPooler::Instance->FindKind("Item"))
        itemSprites = plain->TryGet<IColorableComponent>();
}

void AI::CheckPossibleCombines() {
    search.Stop();
    search = StartRoutine(Search());
}

Routine AI::Search() {
    LevelManager& manager = *LevelManager::Instance;
    while (true) {
        co_await Seconds(searchDelay);
        co_await Until([&] { return manager.TakesTouches() && !manager.DragBlocked() && !manager.IsBusy(); });
        allowShowTip = true;
        const std::optional<Hint> hint = FindHint();
        changeTipAI = false;
        // Under `autoPlay` an empty result may only mean that the random skipping passed over the
        // colours that had a move. NoMatches is not called then, and the next round tries every
        // colour.
        if (hint) {
            co_await showTip(*hint);
        } else if (!autoPlay) {
            manager.NoMatches();
        }
    }
}

std::optional<Hint> AI::FindHint() const {
    const LevelManager& manager = *LevelManager::Instance;
    const MoveFinder finder(manager.field(), manager.gameStatus == M3GameState::Tutorial);
    const auto colors =
        itemSprites ? std::ssize(itemSprites->GetSprites(manager.currentLevel)) : manager.levelData.colorLimit;
    for (int color = 0; color < colors; ++color) {
        if (changeTipAI && Random::Value() < 0.5f) continue;
        if (auto hint = finder.FindMove(color)) return hint;
    }
    return finder.FindMulticolorMove();
}

Routine AI::showTip(Hint hint) {
    const LevelManager& manager = *LevelManager::Instance;
    const int tipID = manager.moveID;
    // The raw pointers in `hint` may outlive their pieces during the delay, so these references
    // tell afterwards whether any has gone.
    const std::vector<ItemRef> items = ItemRef::To(hint.items);
    co_await Seconds(tipDelay);
    const bool vanished = std::ranges::any_of(items, [](const ItemRef& item) { return !item; });
    if (vanished || !allowShowTip || tipID != manager.moveID || manager.DragBlocked()) co_return;

    for (const Item* item : hint.items) item->PlayTip();
    if (autoPlay && manager.gameStatus == M3GameState::Playing && !manager.IsBusy()) {
        hint.tipItem->SwitchDirection(-manager.field().ToOffset(hint.direction));
        changeTipAI = true;
    }
}

std::optional<Combine> AI::GetMarmaladeCombines(const FieldBoard& field) {
    for (int color = 0; color < blockColors; ++color) {
        const std::vector<Item*> block = MoveFinder(field, false).FindBlock(color);
        if (!block.empty()) return Combine().ConvertToCombine(block);
    }
    return std::nullopt;
}

}  // namespace egg_match
