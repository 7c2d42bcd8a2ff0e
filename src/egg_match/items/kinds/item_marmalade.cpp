/*
 * Sends the chicks out when the piece is destroyed and keeps its shell on the square until the
 * last one has finished. Check handles a swap and passes the partner to Destroy, which starts
 * CreateMarmalade once and then sets off the partner. The routine gives the chicks their orders,
 * waits for them, and only then retires the piece through DestroyBehaviour. destroyStarted guards
 * against a second launch and also tells waiting code that the piece is still busy.
 */
#include "egg_match/items/kinds/item_marmalade.h"

#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/kinds/marmalade_fly.h"
#include "egg_match/turn/level_manager.h"

namespace egg_match {

using enum M3ItemsTypes;

void ItemMarmalade::OnCreate() {
    Item::OnCreate();
    marmalades = node().FindAllBelow<MarmaladeFly>();
}

void ItemMarmalade::InitItem() {
    Item::InitItem();
    // Clears what an earlier use of the same object left behind.
    destroyStarted = noMarmaladeLaunch = false;
    At("Shell").SetActive(false);
    for (const auto& fly : marmalades) fly->SetActive(false);
}

void ItemMarmalade::Destroy(Item&, Item* item2) {
    if (destroyStarted || BreakWire()) return;
    destroying = true;
    square->DestroyBlock();
    // ItemMulticolor sets this flag when two of its kind meet, and the piece then goes without
    // launching.
    if (noMarmaladeLaunch) return DestroyBehaviour();

    destroyStarted = true;
    StartRoutine(CreateMarmalade(item2 ? item2->currentType : NONE));
    if (!item2) return;
    if (item2->currentType == MARMALADE) {
        // Passing null makes the second one launch its own chicks without calling back to this
        // one.
        item2->Destroy(*item2, nullptr);
    } else if (item2->Combinable) {
        item2->DestroyItem();
    }
}

void ItemMarmalade::Check(Item& item1, Item& item2) {
    if (item2.currentType == MULTICOLOR) {
        // The MULTICOLOR partner leads the combination, so the roles are swapped.
        item2.Check(item2, item1);
    } else if (!item2.IsPlain()) {
        Destroy(item1, &item2);
    }
    LevelManager::Instance->FindMatches();
}

Routine ItemMarmalade::CreateMarmalade(M3ItemsTypes itemsType) {
    const Item* swapped = LevelManager::Instance->lastSwitchedItem.Get();
    const bool jelly =
        StandsOnJelly() || (swapped && swapped->square && swapped->square->type == M3SquareTypes::JellyBlock);
    // The chicks carry the partner's type along, except for these three.
    const bool carried = itemsType != MULTICOLOR && itemsType != MARMALADE && itemsType != INGREDIENT;
    HideSprites(true);
    At("Shell").SetActive(true);
    Effects::PlaySound("chirp");
    for (const auto& fly : marmalades) {
        fly->targets = itemForEditor ? itemForEditor->TargetMarmaladePositions : std::vector<Cell>{};
        fly->nextItemType = carried ? itemsType : NONE;
        fly->setJelly = jelly;
        fly->StartFly(*this, Random::Value() < 0.5f ? 1.f : -1.f);
    }
    co_await Until([this] {
        return std::ranges::none_of(marmalades, [](const auto& fly) { return !fly->IsAnimationFinished(); });
    });
    Effects::Splash(node().Position(), GetColor(), {});
    ReportFinished();
    DestroyBehaviour();
}

}  // namespace egg_match
