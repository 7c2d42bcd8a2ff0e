#include "minigames/parkour/chicken_models.h"

#include "engine/anim/tween.h"
#include "framework/pool/object_pool.h"
#include "minigames/parkour/parkour_game_ctrl.h"

namespace ParkourGame {
namespace {

void ShowShadow(const Node& model, bool show) {
    model.Child(0).At("shadow/shadowSprite").SetActive(show);
}

}  // namespace

Node& TakeChicken(int lv, Node& parent, bool showShadow) {
    Node& model = *ObjectPool::Get("Chicken", Format("Chicken_{0}", ParkourGameCtrl::GetSkin(lv)), parent);
    model.SetLocalScale(1);
    ShowShadow(model, showShadow);
    return model;
}

void ReturnChicken(Node& model) {
    Tween::KillAll(model);
    model.SetLocalScale(1);
    ShowShadow(model, false);
    ObjectPool::Recycle(model);
}

}  // namespace ParkourGame
