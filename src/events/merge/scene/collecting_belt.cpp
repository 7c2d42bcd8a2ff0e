/*
 * Moves eggs from the end of their lines to a carton, fills its slots and sends a copy of it
 * flying when it is full. Each egg that arrives gets a ProductView from productPool, which stays
 * in inUse until the egg is recycled, also while it lies in the carton. The recycle trigger
 * decides whether an egg takes a slot or goes straight back to the pool.
 */
#include "events/merge/scene/collecting_belt.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "factory_scene/products/egg_recycle_proxy.h"
#include "framework/pool/object_pool.h"

namespace MergeGame {

namespace {
constexpr float boxShowTime = 20;  // seconds that a carton takes to fill, at the fastest
constexpr float growTime = 0.25f, flyTime = 0.5f;
constexpr Vec3 flyOffset{0, 2, -2.5f};
}  // namespace

void CollectingBelt::OnCreate() {
    baseBox = At("states/EggBox/carton");
    animBaseBox = baseBox->Get<Animator>();
    boxEggList = baseBox->At("EggPoint").Children();
    boxScale = baseBox->Parent()->LocalScale();
    At("Recycle").GetOrAdd<EggRecycleProxy>().recycleAction = [this](Node& go) { RecycleAction(go); };
}

void CollectingBelt::OnFrame() {
    for (ProductView& view : inUse) view.m_Update();
    if (curBoxEggTime > 0) curBoxEggTime -= Clock::Delta();
}

void CollectingBelt::ProductFinish(Node& go) {
    if (productPool.empty()) productPool.emplace_back();
    // Splicing moves the list node itself, so the view keeps its address and is now the last one
    // in inUse.
    inUse.splice(inUse.end(), productPool, std::prev(productPool.end()));
    go.SetParent(node(), Keep::World);
    inUse.back().SetFinish(go);
}

void CollectingBelt::HideAll() {
    eggCount = 0;
    for (ProductView& view : inUse) view.HideAll();
    productPool.splice(productPool.end(), inUse);
}

void CollectingBelt::RecycleAction(Node& go) {
    animBaseBox->SetTrigger("Collect");
    // Eggs that come too early only play the collect animation. With ten slots the wait is 20 / 10
    // = 2 seconds, so a carton never fills faster than boxShowTime.
    if (curBoxEggTime > 0) return RecycleProductGo(go);
    curBoxEggTime = boxShowTime / static_cast<float>(boxEggList.size());
    ++eggCount;
    ShowBoxEgg(go);
    if (eggCount < std::ssize(boxEggList)) return;
    eggCount = 0;
    BaleBox();
}

void CollectingBelt::ShowBoxEgg(Node& go) {
    const auto slot =
        std::ranges::find_if(boxEggList, [](const Handle<Node>& point) { return point->ChildCount() == 0; });
    if (slot == boxEggList.end()) return RecycleProductGo(go);
    // Physics must let go of the egg, or it would not rest in its slot.
    go.Get<RigidBody>().isKinematic = true;
    go.SetParent(**slot);
    go.SetLocalPosition(Vec3(0));
    go.SetLocalScale(1);
}

void CollectingBelt::BaleBox() {
    Node& stand = *baseBox->Parent();
    if (const Handle<Node> box = ObjectPool::Get("Box", "carton", *stand.Parent())) {
        box->SetPosition(baseBox->Position());
        box->SetRotation(baseBox->Rotation());
        box->SetLocalScale(1);
        // A pooled carton may still be in the pose of its last flight, so its animator starts
        // afresh before it closes.
        box->Get<Animator>().Rebind();
        box->Get<Animator>().SetTrigger("Close");
        Tween::Rotate(*box, Vec3(0), flyTime);
        Tween::Move(*box, box->Position() + flyOffset, flyTime).OnComplete(box, [box] { ObjectPool::Recycle(*box); });
    }
    // The slots are emptied even if the pool gave no box, so the next carton can always fill up.
    CleanBoxEgg();
    stand.SetLocalScale(0);
    Tween::Scale(stand, boxScale, growTime);
}

void CollectingBelt::CleanBoxEgg() {
    for (const Handle<Node>& slot : boxEggList) {
        for (const Handle<Node>& egg : slot->Children()) RecycleProductGo(*egg);
    }
}

void CollectingBelt::RecycleProductGo(Node& go) {
    // Compared by address, since the view belongs to this very node. An egg without a view goes
    // directly to the pool.
    const auto view = std::ranges::find_if(inUse, [&go](const ProductView& each) { return each.go == &go; });
    if (view == inUse.end()) {
        ObjectPool::Recycle(go);
        return;
    }
    view->HideAll();
    productPool.splice(productPool.end(), inUse, view);
}

}  // namespace MergeGame
