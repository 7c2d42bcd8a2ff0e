#include "minigames/borrowed_chicken.h"

#include "engine/anim/tween.h"
#include "framework/pool/object_pool.h"

namespace {

void ShowShadow(const Node& model, bool show) {
    model.Child(0).At("shadow/shadowSprite").SetActive(show);
}

}  // namespace

Node& BorrowChicken(int kind, Node& parent, bool showShadow) {
    Node& model = *ObjectPool::Get("Chicken", Format("Chicken_{0}", kind), parent);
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
