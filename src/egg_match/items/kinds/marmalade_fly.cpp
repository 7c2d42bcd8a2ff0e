/*
 * Flies a chick from its owner to a target and hits it. StartFly resets the chick, reserves a
 * square from the level's list if one is free, and starts the Fly coroutine. Fly takes off, roams
 * to a random point and dives, asking FindTarget for a target whenever it has none. ReachItem
 * applies the hit and DestroyMarmalade ends the flight. The target is either `targetSquare` or
 * `targetItem`, and GetTarget reads both in that order.
 */
#include "egg_match/items/kinds/marmalade_fly.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/effects.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match/turn/linq_utils.h"

namespace egg_match {
namespace {

constexpr float diveTime = 0.4f;  // seconds
constexpr float roamRadius = 3;   // world units
constexpr float takeOffScale = 1.5f;
constexpr float diveScale = 1.2f;

template <class T>
T* Nearest(const std::vector<T*>& candidates, Vec2 point) {
    const auto distance = [=](const T* candidate) { return glm::distance(Vec2(candidate->node().Position()), point); };
    // The empty case must be caught first, because std::ranges::min needs at least one element. Of
    // equally near candidates the first wins.
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, distance);
}

}  // namespace

void MarmaladeFly::Load(const Element& element) {
    element.Read("animationTime", animationTime);
    element.Read("startDirection", startDirection);
}

void MarmaladeFly::StartFly(Item& owner, float side) {
    thisItem = &owner;
    targetItem = {};
    targetSquare = nullptr;
    node().SetLocalPosition(Vec3(0));
    node().SetLocalEuler(Vec3(0));
    node().SetLocalScale(1);
    SetActive(true);
    // The first listed square that exists and isn't reserved is taken and reserved at once, so
    // that another chick passes it over. If none is free, Fly searches later.
    for (const Cell at : targets) {
        Square* square = owner.field->GetSquare(at);
        if (!square || square->IsReserved()) continue;
        square->marmaladeTarget = node();
        targetSquare = square;
        break;
    }
    StartRoutine(Fly(side));
}

Routine MarmaladeFly::Fly(float side) {
    const float depth = node().Position().z;
    Tween::Scale(node(), takeOffScale, animationTime);
    Tween::LocalRotateBy(node(), {0, 0, -360 * side}, animationTime);
    co_await Tween::Move(node(), node().Position() + Vec3(startDirection.x * side, startDirection.y, 0), animationTime);

    // Where it roams decides what it hits, so this is a generator of its own that the game's seed still governs.
    RandomSource own(Random::Source().Next());
    const float angle = own.Range(0.f, 2 * pi);
    // The square root spreads the points evenly over the disc. A value of 0.25 gives half the
    // radius, 1.5 units, and a quarter of the points fall within that circle, which has a quarter
    // of the area.
    const Vec2 roam = Vec2(std::cos(angle), std::sin(angle)) * roamRadius * std::sqrt(own.Value());
    co_await Tween::Move(node(), Vec3(thisItem->field->GetPosition() + roam, depth), animationTime)
        .SetEase(Ease::InOutSine);

    // An item can be destroyed by something else during the dive. The inner loop then stops, and
    // this condition looks for a new target, with the next dive starting from the chick's present
    // place and scale.
    while (GetTarget() || FindTarget()) {
        canBeStarted = true;
        const Vec3 start = node().Position();
        const float startScale = node().LocalScale().x;
        for (float time = 0; time < diveTime && GetTarget(); time += Clock::Delta()) {
            const float progress = Eased(Ease::InBack, time / diveTime);
            // The target's position is read anew in each frame, so a moving item is followed.
            // InBack first goes slightly below zero, which draws the chick back before it darts
            // forward.
            node().SetPosition(start + (GetTarget()->GetSceneObject().Position() - start) * progress);
            node().SetLocalScale(Lerp(startScale, diveScale, progress));
            co_await NextFrame();
        }
        if (!GetTarget()) continue;
        ReachItem();
        break;
    }
    DestroyMarmalade();
}

IMarmaladeTargetable* MarmaladeFly::GetTarget() const {
    if (targetSquare) return targetSquare;
    return targetItem && !targetItem->destroying ? targetItem.Get() : nullptr;
}

bool MarmaladeFly::MarmaladeCondition(const IMarmaladeTargetable& candidate) const {
    // A chick may choose again what it has reserved itself, but not its owner or what another
    // chick has reserved.
    return &candidate != thisItem && (!candidate.IsReserved() || candidate.marmaladeTarget == &node());
}

bool MarmaladeFly::FindTarget() {
    const FieldBoard& field = *thisItem->field;
    const auto usable = [this](const Item* item) {
        return item->IsExplodable() && !item->destroying && MarmaladeCondition(*item);
    };
    const std::vector<Item*> items = Where(field.GetItems(), usable);
    const TargetCounter* firstTarget = LevelManager::Instance->levelData.GetFirstTarget(true);
    // The lists stand in order of preference, and distance counts only within a list. A far item
    // in the first list therefore beats a near one in the second.
    const std::vector<Item*> wanted[] = {
        Where(field.GetLonelyItemsOrCage(), usable),
        Where(items, [](const Item* item) { return item->square->type != M3SquareTypes::JellyBlock; }),
        Where(field.GetTargetObjects(), usable),
        Where(items, [](const Item* item) { return item->square->IsItemAbove(); }),
        Where(items,
              [=](const Item* item) {
                  return firstTarget && firstTarget->targetTemplate == EnumName(item->square->type);
              }),
    };

    const Vec2 position = node().Position();
    Item* item = nullptr;
    for (const std::vector<Item*>& candidates : wanted) {
        if (!item) item = Nearest(candidates, position);
    }
    // Obstacles are tried when no list gave an item. If there is no obstacle either, the nearest
    // of all usable items is taken.
    if (!item) {
        const auto breakable = [this](const Square* square) {
            return square->IsObstacle() && MarmaladeCondition(*square);
        };
        targetSquare = Nearest(Where(field.GetSquares(false), breakable), position);
    }
    targetItem = item || targetSquare ? item : Nearest(items, position);

    IMarmaladeTargetable* target = GetTarget();
    if (target) target->marmaladeTarget = node();
    return target != nullptr;
}

void MarmaladeFly::ReachItem() {
    node().SetPosition(GetTarget()->GetSceneObject().Position());
    // The reservation ends before the hit, while GetTarget still returns the target; once the item
    // is being destroyed it would return null.
    GetTarget()->marmaladeTarget = nullptr;
    Square& square = targetSquare ? *targetSquare : *targetItem->square;
    if (targetSquare) square.DestroyBlock();
    if (setJelly) square.SetType(M3SquareTypes::JellyBlock);
    if (targetSquare) return;

    Item* item = targetItem.Get();
    // The bonus replaces a plain or multicolour item, and the new item is then destroyed to set it
    // off. Other items are destroyed as they are, and the bonus goes unused.
    if (nextItemType != M3ItemsTypes::NONE && (item->IsPlain() || item->currentType == M3ItemsTypes::MULTICOLOR)) {
        item = item->SetType(nextItemType, false);
    }
    if (item) item->DestroyItem(true, true, thisItem);
}

void MarmaladeFly::DestroyMarmalade() {
    Effects::Show("Prefabs/Effects/Firework", node().Position(), 1);
    LevelManager::Instance->FindMatches();
    ReportFinished();
    // The node is switched off rather than destroyed, and StartFly can reset and use it again.
    SetActive(false);
}

}  // namespace egg_match
