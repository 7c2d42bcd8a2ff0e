/*
 * Counts a bomb's turns down and shows the count on its label. PutOn takes the starting count from
 * the board and subscribes to the end of turns, and OnDisable unsubscribes. In between, each turn
 * that ends on the current board takes one off and redraws the label. Reaching zero triggers
 * nothing in OnTurnEnd itself; the explosion is a separate call.
 */
#include "egg_match/items/kinds/item_time_bomb.h"

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/effects/bomb_failed_animation.h"
#include "egg_match/effects/effects.h"
#include "egg_match/turn/level_manager.h"
#include "engine/ui/label.h"

namespace egg_match {
namespace {

constexpr int warningTimer = 3;
constexpr Color warningColor = palette::cherry;
constexpr const char* timerLabel = "Sprite/Timer";

}  // namespace

void itemTimeBomb::PutOn(Square& place) {
    Item::PutOn(place);
    timer = field->fieldData->bombTimer;
    UpdateTimer();
    LevelManager::OnTurnEnd.Add(this, &itemTimeBomb::OnTurnEnd);
}

void itemTimeBomb::OnDisable() {
    LevelManager::OnTurnEnd.RemoveAll(this);
}

void itemTimeBomb::OnTurnEnd() {
    // The bombs of a later board wait for their turn.
    if (field != &LevelManager::Instance->field()) return;
    --timer;
    UpdateTimer();
}

void itemTimeBomb::UpdateTimer() {
    Label& label = Get<Label>(timerLabel);
    // The count may go below zero, but the label stops at 0.
    label.SetText(std::to_string(std::max(timer, 0)));
    label.color = palette::ink;
    // This has to follow the reset to ink, or the warning colour would be lost. From a count of
    // 15, the warning starts after 12 turns.
    if (timer <= warningTimer) Warning();
}

void itemTimeBomb::Warning() {
    Get<Label>(timerLabel).color = warningColor;
    Node& label = At(timerLabel);
    // A pulse still running would fight the new one, so it is stopped and the scale put back to 1.
    // Four yoyo loops go up, down, up and down, ending at 1 again.
    Tween::KillAll(label);
    label.SetLocalScale(1);
    Tween::Scale(label, 1.2f, 0.15f).SetLoops(4, LoopType::Yoyo);
}

void itemTimeBomb::Destroy(Item&, Item*) {
    if (BreakWire()) return;
    square->DestroyBlock();
    Effects::Show("Prefabs/Effects/Firework", node().Position(), 1);
    DestroyBehaviour();
}

void itemTimeBomb::ExlodeAnimation(std::function<void()> callback) {
    constexpr float speed = 10;
    LevelManager::Instance->levelData.limit = 0;
    Get<BombFailedAnimation>().BombFailed(Vec3(0), speed, std::move(callback));
}

}  // namespace egg_match
