/*
 * Strikes pieces of one colour with lightning and destroys them or turns them into bonuses. Check
 * chooses the effect from the swapped partner, while Destroy chooses a colour when the piece is
 * hit without one. Both hand a routine to Begin, which lets a single effect run for each use of
 * the piece. The routines work on lists of ItemRef, because struck pieces can return to the pool
 * during the pauses, and they finish with SmoothDestroy.
 */
#include "egg_match/items/kinds/item_multicolor.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/effects/lightning.h"
#include "egg_match/items/kinds/item_marmalade.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "egg_match/turn/waits.h"
#include "engine/anim/animator.h"

namespace egg_match {
namespace {

using enum M3ItemsTypes;

// Seconds.
constexpr float strikePause = 0.2f;
constexpr float columnPause = 0.1f;

constexpr int strikingOrder = 9;

}  // namespace

void ItemMulticolor::InitItem() {
    Item::InitItem();
    // A pooled piece must start with both cleared, or Begin would refuse its next effect.
    started = jellySpread = false;
}

void ItemMulticolor::Check(Item&, Item& item2) {
    // Remembered now, because Begin damages the block under this piece before the first strike.
    // Strike uses it to spread jelly.
    jellySpread = StandsOnJelly() || item2.square->type == M3SquareTypes::JellyBlock;
    if (!item2.Combinable && item2.currentType != MULTICOLOR) return;
    destroying = true;
    // Read before the partner is destroyed.
    const int color = item2.GetColor();
    if (item2.currentType == MULTICOLOR) {
        item2.destroying = true;
        Begin(DestroyDoubleMulticolor(&item2));
    } else if (item2.IsPlain()) {
        item2.DestroyItem();
        Begin(DestroyColor(color));
    } else if (IsSpecial(item2.currentType)) {
        item2.DestroyItem();
        Begin(SetTypeByColor(item2.currentType, color));
    }
}

void ItemMulticolor::Destroy(Item& item1, Item* item2) {
    if (item2) return SmoothDestroy();
    if (BreakWire()) return;
    const LevelManager& manager = *LevelManager::Instance;
    if (manager.gameStatus != M3GameState::PreWinAnimations) {
        // The colour of the piece that blew this one up is preferred, and a random one is the
        // fallback.
        Begin(DestroyColor(explodedColor ? *explodedColor : Random::Range(0, manager.levelData.colorLimit - 1)));
    } else if (Item* plain = TryGetElement(field->GetItems(true), 0)) {
        // Before the win the first plain piece stands in for a swapped partner, so its colour is
        // the one struck.
        Check(item1, *plain);
    } else {
        SmoothDestroy();
    }
}

void ItemMulticolor::Begin(Routine effect) {
    // Only the first effect runs. A further hit while it is under way is dropped, and the block is
    // not damaged twice.
    if (std::exchange(started, true)) return;
    square->DestroyBlock();
    SetOrder(strikingOrder);
    anim->Play("charge");
    StartRoutine(std::move(effect));
}

Routine ItemMulticolor::DestroyColor(int color) {
    // Naming this piece as the source makes DestroyItem pass over the flags that would spare a
    // piece in an ordinary match.
    const std::function<void(Item&)> destroy = [this](Item& item) { item.DestroyItem(true, true, this, true); };
    const std::vector<ItemRef> items = ItemRef::To(field->GetItemsByColor(color));
    co_await IterateItems(items, destroy);
    LevelManager::Instance->FindMatches();
    SmoothDestroy();
}

Routine ItemMulticolor::SetTypeByColor(M3ItemsTypes type, int color) {
    // Flying marmalades leave the new bonuses alone while this exists.
    Node& reservation = node().AddChild("reservation");
    const std::function<void(Item&)> change = [&](Item& item) {
        // Each striped bonus draws its own direction, so the new stripes can differ from piece to
        // piece.
        Item* made = item.SetType(IsStriped(type) ? LevelManager::RandomStripe() : type, true);
        if (made) made->marmaladeTarget = reservation;
    };
    const std::vector<ItemRef> items = ItemRef::To(Where(field->GetItemsByColor(color), &Item::IsPlain));
    co_await IterateItems(items, change);
    reservation.Destroy();
    if (type == MARMALADE) {
        LevelManager::Instance->FindMatches();
        SmoothDestroy();
    } else {
        // ChangeType hands the colour on to the new bonuses, so searching by the same colour finds
        // them again. DestroyColor also ends this piece.
        co_await DestroyColor(color);
    }
}

Routine ItemMulticolor::DestroyDoubleMulticolor(Item* other) {
    other->SmoothDestroy();
    for (int col = 0; col < field->fieldData->maxCols; ++col) {
        const auto column =
            Where(LevelManager::Instance->GetColumn(col), [](const Item* item) { return !item->destroying; });
        for (Item* item : column) {
            item->globalExplEffect = true;
            if (auto* marmalade = dynamic_cast<ItemMarmalade*>(item)) marmalade->noMarmaladeLaunch = true;
            Strike(*item);
        }
        const std::vector<ItemRef> struck = ItemRef::To(column);
        co_await WaitWhileDestroyPipeline(struck);
        co_await Seconds(columnPause);
    }
    SmoothDestroy();
}

Routine ItemMulticolor::IterateItems(std::vector<ItemRef> items, std::function<void(Item&)> iterateItem) {
    int struck = 0;
    for (const ItemRef& item : items) {
        // Earlier strikes may have destroyed pieces further down the list, so each is tested just
        // before its turn.
        if (!item || item->destroying) continue;
        Strike(*item.Get());
        iterateItem(*item.Get());
        // Five pieces pause after the second and the fourth, and the pause after the loop covers
        // the fifth, which makes 0.6 seconds in all. A list of one pauses twice, for 0.4 seconds.
        if (++struck % 2 == 0 || items.size() == 1) co_await Seconds(strikePause);
    }
    co_await Seconds(strikePause);
}

void ItemMulticolor::Strike(const Item& item) const {
    if (jellySpread) item.square->SetType(M3SquareTypes::JellyBlock);
    Effects::Make("Prefabs/Effects/Lightning", {}).Get<Lightning>().SetLight(node().Position(), item.node().Position());
    Effects::PlaySound("zap");
}

}  // namespace egg_match
