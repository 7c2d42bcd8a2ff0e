/*
 * Drives one borrowed object in either of two roles. On a line, SetProgress places the egg, swaps
 * it for a coin at the press and at the end gives the coin away. On the chute, SetFinish takes
 * that coin, tweens it off the line and then leaves it to physics, with m_Update holding its
 * speed.
 */
#include "minigames/gold_egg/gold_egg_product_view.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/pool/object_pool.h"
#include "minigames/borrowed_product.h"
#include "minigames/gold_egg/gold_egg_floor_info.h"
#include "minigames/gold_egg/gold_egg_floor_view.h"

namespace GoldEggFactory {
namespace {

constexpr float mintProgress = 0.3f;  // where the press stands
constexpr float fxTime = 1;
constexpr float dropTilt = -20, dropTiltSpread = 5;  // degrees
constexpr Vec3 dropOffset{1, -0.8f, 0}, fxOffset{0, 1, 0};

}  // namespace

GoldEggProductView::GoldEggProductView(GoldEggFloorView& floor, int index)
    : floorView(&floor), productInfo(floor.floorInfo->GetProductInfo(index)) {}

void GoldEggProductView::SetProgress(float progress) {
    const Vec3 position = floorView->GetPathPos(progress);
    if (!go) GetEgg();
    // Reached 0.9 seconds into the 3-second line. If the scene opens later than that, the egg just
    // borrowed is swapped at once.
    if (progress >= mintProgress && !changeCoin) {
        changeCoin = true;
        ReturnProduct(go);
        GetCoin();
        ObjectPool::PlayFx("fx_goldenCoinMake", fxTime, position + fxOffset);
    }
    go->SetPosition(position);
    if (progress < 1) return;

    changeCoin = false;
    Node& coin = *go;
    // Lets go before the handover: from here the chute's view returns the coin, and HideAll on
    // this one must not.
    SetGo(nullptr);
    floorView->RecycleProduct(coin, productInfo ? productInfo->gain : 0);
}

void GoldEggProductView::GetEgg() {
    SetGo(BorrowProduct(eggName, floorView->ItemGO));
    go->SetLocalEuler({0, 180, 0});
    go->SetLocalScale(eggScale);
}

void GoldEggProductView::GetCoin() {
    SetGo(BorrowProduct("coinGold", floorView->ItemGO));
}

void GoldEggProductView::SetGo(Handle<Node> object) {
    go = std::move(object);
    m_rig = go ? go->TryGet<RigidBody>() : nullptr;
}

void GoldEggProductView::SetFinish(Node& coin) {
    SetGo(coin);
    run = false;
    // The coin needs a RigidBody. Gravity waits until the tween has ended, so that the two don't
    // both move it.
    m_rig->useGravity = false;
    coin.Get<Collider>().SetEnabled(true);

    const float tilt = dropTilt + Random::Range(-dropTiltSpread, dropTiltSpread);
    Tween::Rotate(coin, {0, 0, tilt}, moveTime).SetEase(Ease::Linear);
    Tween::Move(coin, coin.Position() + dropOffset, moveTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        run = true;
        m_rig->velocity = Vec3(0);
        m_rig->useGravity = true;
        m_rig->isKinematic = false;
    });
}

void GoldEggProductView::m_Update() {
    // Sets z alone, which leaves falling to gravity.
    if (run) m_rig->velocity.z = -speed;
}

void GoldEggProductView::HideAll() {
    // run has to go with the object, since m_Update uses m_rig, which SetGo(nullptr) clears.
    changeCoin = run = false;
    if (go) ReturnProduct(go);
    SetGo(nullptr);
}

}  // namespace GoldEggFactory
