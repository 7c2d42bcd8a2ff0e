/*
 * Turns the events of a boost's animation into effects and then into changes on the board. The
 * first event only shows and sounds the hit; the last one destroys the pieces, starts the search
 * for matches and removes the node. The target square must be set before that last event arrives.
 */
#include "egg_match/boosts/boost_animation.h"

#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/items/item.h"
#include "egg_match/targets/target.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"
#include "engine/render/effects/particle_system.h"

namespace egg_match {

bool BoostAnimation::OnAnimationEvent(std::string_view name, std::string_view value) {
    if (name == "ShowEffect") {
        ShowEffect();
    } else if (name == "OnFinished") {
        // A value that names no boost becomes None: no piece is destroyed, but the match search
        // still starts and the node still goes.
        OnFinished(ParseEnum<M3BoostType>(value).value_or(M3BoostType::None));
    } else {
        return false;
    }
    return true;
}

void BoostAnimation::ShowEffect() const {
    constexpr float circleTime = 0.4f;
    const bool area = node().name.find("area_explosion") != std::string::npos;
    const Node& firework = Effects::Show("Prefabs/Effects/Firework", node().Position(), 1);
    Effects::PlaySound(area ? "blast" : "block");
    if (!area) return;
    firework.Get<ParticleSystem>().color = palette::white;
    Effects::Show("Prefabs/Effects/CircleExpl", node().Position(), circleTime);
}

void BoostAnimation::OnFinished(M3BoostType type) {
    LevelManager& manager = *LevelManager::Instance;
    const bool spreadsJelly = manager.levelData.IsTargetByActionExist(M3CollectingTypes::Spread);
    if (type == M3BoostType::Bomb) {
        // The jelly is laid before the piece is destroyed, and also on a square that holds none.
        if (spreadsJelly) square->SetType(M3SquareTypes::JellyBlock);
        if (Item* item = square->GetItem()) item->DestroyItem(true, true);
    } else if (type == M3BoostType::ExplodeArea) {
        // Multicolour pieces are filtered out once, so they're spared both the jelly check and the
        // destruction.
        const auto items = Where(manager.GetItemsAround9(*square),
                                 [](const Item* item) { return item->currentType != M3ItemsTypes::MULTICOLOR; });
        if (spreadsJelly) manager.levelData.targetObject->CheckSquares(SquaresOf(items));
        for (Item* item : items) item->DestroyItem(true, true);
    }
    manager.FindMatchDelay();
    node().Destroy();
}

}  // namespace egg_match
