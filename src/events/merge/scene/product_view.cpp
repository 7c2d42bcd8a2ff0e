/*
 * Moves one egg model in two ways. On a floor's line, SetProgress takes an egg from the pool,
 * places it by its progress and at the end passes it to the floor together with its gain. On the
 * belt, SetFinish slides a given egg aside, and m_Update then keeps it rolling. Both ways share
 * go, body and tweener, and Release puts these to rest before the egg is passed on or recycled.
 */
#include "events/merge/scene/product_view.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "events/merge/merge_game_mgr.h"
#include "events/merge/scene/floor_view.h"
#include "factory_scene/products/finished_product_view.h"
#include "factory_scene/products/product_look.h"
#include "framework/pool/object_pool.h"

namespace MergeGame {

namespace {
constexpr float growTime = 0.5f;
constexpr float moveTime = 1;  // seconds to slide off the line
constexpr float speed = 1.75f;
constexpr Vec3 slideOffset{0.8f, -0.25f, 0};
}  // namespace

void ProductView::SetProgress(int eggID, float progress) {
    if (eggID != productID) HideAll();
    productID = eggID;
    if (!go) Spawn();
    if (!go) return;
    go->SetPosition(floorView->GetPathPos(progress));
    if (progress < 1) return;
    // Without product data for this index the egg is handed over with a gain of 0. Release empties
    // go, so the next call spawns a new egg.
    const ProductInfo* productInfo = floorView->floorInfo->GetProductInfo(index);
    floorView->RecycleProduct(Release(), productInfo ? productInfo->gain : 0);
}

void ProductView::SetFinish(Node& egg) {
    go = egg;
    body = egg.Get<RigidBody>();
    body->useGravity = false;
    egg.Get<Collider>().SetEnabled(true);
    // With a SpeedMul of 2 the slide takes 1 / 2 = 0.5 seconds. Gravity stays off until it ends.
    tweener = Tween::Move(egg, egg.Position() + slideOffset, moveTime / MergeGameMgr::Instance().SpeedMul());
    tweener.SetEase(Ease::Linear).OnComplete(this, [this] {
        run = true;
        body->velocity = Vec3(0);
        body->useGravity = true;
        body->isKinematic = false;
    });
}

void ProductView::m_Update() {
    // Sets z alone, so x and y stay with the physics and the egg can still fall.
    if (run) body->velocity.z = -speed * MergeGameMgr::Instance().SpeedMul();
}

void ProductView::HideAll() {
    if (go) ObjectPool::Recycle(Release());
}

void ProductView::Spawn() {
    go = ObjectPool::Get("Product", Format("Egg_{0}", productID), floorView->node());
    if (!go) return;
    body = go->Get<RigidBody>();
    if (const auto mainBelt = go->TryGet<FinishedProductView>()) mainBelt->SetEnabled(false);
    product_look::Straighten(*go);
    go->Child(0).SetLocalScale(0);
    tweener = Tween::Scale(go->Child(0), 1, growTime);
}

Node& ProductView::Release() {
    Node& egg = *std::exchange(go, nullptr);
    run = false;
    // Must come before the scale is set, or a growth still under way would overwrite the full
    // size.
    tweener.Kill();
    egg.Child(0).SetLocalScale(1);
    body->isKinematic = true;
    egg.Get<Collider>().SetEnabled(false);
    return egg;
}

}  // namespace MergeGame
