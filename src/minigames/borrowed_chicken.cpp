/*
 * Lends chickens out of the shared object pool and takes them back, with scale and shadow reset on
 * return.
 */
#include "minigames/borrowed_chicken.h"

#include "engine/anim/tween.h"
#include "framework/pool/object_pool.h"

namespace {

void ShowShadow(const Node& model, bool show) {
    model.Child(0).At("shadow/shadowSprite").SetActive(show);
}

}  // namespace

Node& BorrowChicken(int kind, Node& parent, bool showShadow) {
    // The kind must have a model here, since the handle is dereferenced as it comes.
    return *TryBorrowChicken(kind, parent, showShadow);
}

Handle<Node> TryBorrowChicken(int kind, Node& parent, bool showShadow) {
    Handle<Node> model = ObjectPool::Get("Chicken", Format("Chicken_{0}", kind), parent);
    if (!model) return {};
    model->SetLocalScale(1);
    ShowShadow(*model, showShadow);
    return model;
}

void ReturnChicken(Node& model) {
    Tween::KillAll(model);
    model.SetLocalScale(1);
    ShowShadow(model, false);
    ObjectPool::Recycle(model);
}
