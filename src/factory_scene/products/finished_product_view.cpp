/*
 * Carries a product from the end of its line to the carton: a tween slides it sideways, then
 * physics takes over and OnFrame drives it along the belt. The run flag separates the two phases.
 * SetRandomEgg has to come before Init, which reads isRandomEgg for the scale and the tap hint.
 * Reset stops the motion and clears the random egg's state, and Recycle adds the return to the
 * pool.
 */
#include "factory_scene/products/finished_product_view.h"

#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/products/product_look.h"
#include "framework/pool/object_pool.h"

namespace {

constexpr Vec3 slideOffset{0.8f, -0.25f, 0};

float BoostMul() {
    return FactoryMgr::Instance().boostOpen ? FactoryMgr::boostMul : 1;
}

}  // namespace

float FinishedProductView::BeltSpeed() {
    return speed * BoostMul();
}

void FinishedProductView::Init(FactoryView* view, Vec3 position, float distance, bool isBigProduct) {
    factoryView = view;
    curDis = distance;
    node().SetPosition(position);
    product_look::Straighten(node());
    node().Child(0).SetLocalScale(product_look::ModelScale(node(), isBigProduct, isRandomEgg));

    m_rig = Get<RigidBody>();
    m_rig->isKinematic = false;
    m_rig->useGravity = false;
    m_rig->velocity = Vec3(0);
    m_collider = Get<Collider>();
    // The carton's trigger switches the collider off, so a reused product needs it on again.
    m_collider->SetEnabled(true);
    run = false;

    slide.Kill();
    // The boost is read once here: at a multiplier of 2 the slide takes 0.5 seconds, even if the
    // boost ends meanwhile.
    slide = Tween::Move(node(), position + slideOffset, moveTime / BoostMul()).SetEase(Ease::Linear);
    // Gravity waits for the end of the slide, or it would pull the product off the tween's path.
    slide.OnComplete(this, [this] { run = m_rig->useGravity = true; });
    if (isRandomEgg) randomEggFinger = product_look::AddTapHint(node());
}

void FinishedProductView::OnFrame() {
    // Sets z alone and leaves y to gravity, so the product can drop at the belt's end. A random
    // egg ignores the boost.
    if (run) m_rig->velocity.z = isRandomEgg ? -speed : -BeltSpeed();
}

void FinishedProductView::SetRandomEgg() {
    isRandomEgg = true;
    node().SetLayer("Ray");
    RandomEggMgr::Instance().randomEggFinish = this;
}

void FinishedProductView::ClickRandomEgg() {
    if (factoryView) factoryView->RecycleFinishedProduct(*this);
    Recycle();
}

void FinishedProductView::Reset() {
    run = false;
    slide.Kill();
    if (m_rig) m_rig->isKinematic = true;
    // Has to read isRandomEgg before the exchange below clears it.
    if (m_collider) m_collider->SetEnabled(isRandomEgg);  // the next random egg must be tappable on its line
    SetEnabled(false);

    if (!std::exchange(isRandomEgg, false)) return;
    node().layer = Layers::standard;
    RandomEggMgr::Instance().randomEggFinish = nullptr;
    RandomEggMgr::Instance().ResetRandomEggTime(RandomEggMgr::retryTime);
}

void FinishedProductView::Recycle() {
    curDis = 0;
    Reset();
    product_look::RemoveTapHint(randomEggFinger);
    ObjectPool::Recycle(node());
}
