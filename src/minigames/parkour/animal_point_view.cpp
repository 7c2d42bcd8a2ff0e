/*
 * Manages one slot of the player's row, with the chicken model borrowed for it, its shadow and its
 * collider. SetData fills the slot, and ClearData empties it and gives it back to the PlayerProxy;
 * MergeTo and Hit both end there. ChangeAnimal swaps the model in place. At the finish, Complete
 * jumps the chicken to the platform and OnCompleteUpdate has it lay eggs. animalGo is null for a
 * level without a skin and after the model is released, so check it before use.
 */
#include "minigames/parkour/animal_point_view.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/time_delay_ctrl.h"
#include "minigames/borrowed_product.h"
#include "minigames/parkour/chicken_models.h"
#include "minigames/parkour/parkour_game_ctrl.h"
#include "minigames/parkour/player_proxy.h"

namespace ParkourGame {
namespace {

constexpr float growTime = 0.1f, slideTime = 0.2f, fxTime = 1;
constexpr float turnPerUnit = -100, maxTurn = 90;  // degrees
constexpr float leaveDistance = 5, leaveTime = 1;
constexpr float flyDistance = 20, flyTime = 2, flyRise = 0.1f, flyTurnTime = 1;
constexpr float jumpHeight = 2;
constexpr Vec3 fxOffset{0, 1, 0}, platformOffset{0, 1.2f, 5}, shadowLift{0, 0.25f, 0}, earnOffset{0.75f, 2.5f, 0};

/// Degrees about the up axis.
float Heading(Vec3 direction) {
    // 0 looks along z and 90 along x.
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Up, back over the platform's edge, and down into the straw.
std::vector<Vec3> EggFlight(Vec3 start) {
    // The peak is an absolute height between 2 and 4, whatever the start; the egg ends 1 below its
    // start and 3 to 4 behind it.
    const float side = Random::Range(-1.f, 1.f);
    const float back = -3 - Random::Range(0.f, 1.f);
    const float peak = 3 + Random::Range(-1.f, 1.f);
    return {start, {start.x + side / 2, peak, start.z + back / 2}, start + Vec3(side, -1, back)};
}

}  // namespace

AnimalPointView::AnimalPointView(PlayerProxy& row, Node& slot)
    : playerProxy(row),
      itemGo(slot),
      shadowTr(slot.At("shadow")),
      m_collider(slot.Get<Collider>()),
      defaultShadowPos(shadowTr->LocalPosition()) {}

void AnimalPointView::SetData(int slotIndex, int lv, bool isInit) {
    // MergeTo and Hit switch it off, so a reused slot has to switch it on again.
    m_collider->SetEnabled(true);
    index = slotIndex;
    // ClearData sets the level to 0, so a slot that comes back into use with a level above 0 gets
    // a new model.
    if (lv != animalLv) {
        animalLv = lv;
        RecycleAnimal();
        RefreshAnimal();
    }
    RefreshPos(isInit);
    itemGo->SetActive(true);
}

void AnimalPointView::ClearData() {
    tweener.Kill();
    tweenerMerge.Kill();
    animalLv = 0;
    RecycleAnimal();
    itemGo->SetActive(false);
    playerProxy.RecyclePointView(*this);
}

Vec3 AnimalPointView::Position() const {
    return itemGo->Position();
}

void AnimalPointView::RefreshAnimal() {
    if (ParkourGameCtrl::GetSkin(animalLv) == 0) return;
    animalGo = TakeChicken(animalLv, itemGo, false);
    // Rotate and Complete may have left the shadow turned, moved or hidden.
    shadowTr->SetLocalPosition(defaultShadowPos);
    shadowTr->SetLocalEuler(Vec3(0));
    shadowTr->SetActive(true);
    animAnimal = animalGo->Child(0).Child(0).Get<Animator>();
    animalGo->SetLocalScale(0);
    Tween::Scale(animalGo, 1, growTime);
    // The new model hasn't been told to run yet; if the row is running, OnUpdate sees the
    // difference and starts it.
    inRun = false;
}

void AnimalPointView::RecycleAnimal() {
    if (animalGo) ReturnChicken(animalGo);
    animalGo = nullptr;
}

Node& AnimalPointView::ReleaseAnimal() {
    // Needs a model. Clearing animalGo keeps a later RecycleAnimal from returning one that is
    // still on its way out.
    Node& model = *std::exchange(animalGo, nullptr);
    // A growth tween still under way would go on changing the scale set next.
    Tween::KillAll(model);
    model.SetLocalScale(1);
    model.SetParent(*playerProxy.node().Parent(), Keep::World);
    return model;
}

void AnimalPointView::RefreshPos(bool isInit) {
    tweener.Kill();
    // Centres the row on 0: with three chickens the factors are -1, 0 and 1, with two -0.5 and
    // 0.5.
    curPosX = PlayerProxy::perAnimalOffsetX * static_cast<float>(2 * index + 1 - playerProxy.Count()) / 2;
    if (isInit) {
        itemGo->SetLocalPosition({curPosX, 0, 0});
    } else {
        tweener = Tween::LocalMove(itemGo, Axis::X, curPosX, slideTime);
    }
}

void AnimalPointView::OnUpdate() {
    if (!animalGo || !itemGo->ActiveSelf() || inRun == playerProxy.inRun) return;
    inRun = playerProxy.inRun;
    animAnimal->SetBool("Run", inRun);
}

void AnimalPointView::Rotate(float offset) {
    if (!animalGo) return;
    // An offset of 0.3 asks for -30 degrees; from 0.9 on it stays at -90.
    const float wanted = std::clamp(offset * turnPerUnit, -maxTurn, maxTurn);
    curRotY = SmoothDamp(curRotY, wanted, velocity, smoothTime, Clock::Delta());
    animalGo->SetLocalEuler({0, curRotY, 0});
    shadowTr->SetLocalEuler({0, curRotY, 0});
}

void AnimalPointView::ChangeAnimal(int lv, bool isMerge) {
    animalLv = lv;
    if (animalGo && isMerge) {
        RecycleAnimal();
        PlayMergeFx();
    } else if (animalGo) {
        // The old model drops back 5 units in a second and returns itself, while RefreshAnimal
        // fills the slot anew.
        Node& model = ReleaseAnimal();
        Tween::Move(model, Axis::Z, model.Position().z - leaveDistance, leaveTime)
            .SetEase(Ease::Linear)
            .OnComplete(model, [&model] { ReturnChicken(model); });
    }
    RefreshAnimal();
}

void AnimalPointView::PlayMergeFx() {
    SoundMgr::PlaySound("Parkour/merge");
    Node& fx = *ObjectPool::Get("ParkourGame", "Fx_mergeParkour", *itemGo);
    fx.SetLocalPosition(fxOffset);
    TimeDelayCtrl::AddDelay(fxTime, fx, [&fx] { ObjectPool::Recycle(fx); });
}

void AnimalPointView::MergeTo(AnimalPointView& view, float time, std::function<void()> callback) {
    m_collider->SetEnabled(false);
    // That slide drives the same axis and would fight the merge.
    tweener.Kill();
    tweenerMerge = Tween::LocalMove(itemGo, Axis::X, view.curPosX, time);
    tweenerMerge.OnComplete(this, [this, &view, arrived = std::move(callback)] {
        view.PlayMergeFx();
        // The slot is emptied and given back before the caller's callback runs.
        ClearData();
        arrived();
    });
}

void AnimalPointView::ResetAnim() {
    // Completing runs MergeTo's callback, whose ClearData kills tweenerMerge, so this works on a
    // copy.
    Tween(tweenerMerge).Complete();
}

void AnimalPointView::Hit(Vec3 hitPos) {
    m_collider->SetEnabled(false);
    if (animalGo) {
        SoundMgr::PlaySound("Parkour/bump");
        Node& model = ReleaseAnimal();
        const Vec3 away = model.Position() - hitPos;
        // Away from the hit on the ground plane, with a slight rise that doesn't depend on the two
        // heights.
        const Vec3 direction = Normalized({away.x, flyRise, away.z});
        // animAnimal still belongs to the released model.
        animAnimal->SetTrigger("Jump");
        // From 170 to -170 degrees this is a turn of 20, not -340.
        Tween::Rotate(model, {0, DeltaAngle(Heading(model.Forward()), Heading(direction)), 0}, flyTurnTime);

        const std::string feathers = Format("fx_feather_{0:00}", ParkourGameCtrl::GetSkin(animalLv));
        Node& fx = *ObjectPool::Get("ParkourGame", feathers, model);
        fx.SetLocalPosition(fxOffset);
        fx.SetLocalEuler({0, 180, 0});
        Tween::Move(model, model.Position() + direction * flyDistance, flyTime)
            .SetEase(Ease::Linear)
            .OnComplete(model, [&model, &fx] {
                // The feathers hang on the model, so they go back first.
                ObjectPool::Recycle(fx);
                ReturnChicken(model);
            });
    }
    // animalGo is already null, so this frees the slot at once while the model flies on.
    ClearData();
}

void AnimalPointView::Complete(Vec3 pos, float time) {
    if (!animalGo) return;
    animalGo->SetLocalEuler(Vec3(0));
    animAnimal->SetBool("Run", false);
    animAnimal->SetTrigger("Jump");
    shadowTr->SetActive(false);

    const Vec3 start = animalGo->Position();
    const Vec3 target = pos + platformOffset + Vec3(curPosX, 0, 0);
    const Vec3 peak{(start.x + target.x) / 2, jumpHeight, (start.z + target.z) / 2};
    const Tween jump = Tween::MoveAlong(animalGo, {start, peak, target}, time, PathType::CatmullRom);
    jump.SetEase(Ease::Linear).OnComplete(this, [this] {
        // The shadow stayed behind while the chicken flew, so it is brought to the landing place.
        shadowTr->SetLocalPosition(animalGo->LocalPosition() + shadowLift);
        shadowTr->SetActive(true);
    });
}

void AnimalPointView::CompleteRot(Vec3 rot, float time) {
    if (animalGo) Tween::Rotate(animalGo, rot, time);
}

void AnimalPointView::OnCompleteUpdate() {
    curSpawnTime += Clock::Delta();
    if (curSpawnTime < ParkourGameCtrl::maxSpawnEggTime) return;
    curSpawnTime = 0;
    SpawnEgg();
}

void AnimalPointView::SpawnEgg() {
    if (!animalGo) return;
    animAnimal->SetTrigger("Birth");
    SoundMgr::PlaySound("Parkour/egg");

    Node& egg = BorrowProduct(Format("Egg_{0}", ParkourGameCtrl::GetSkin(animalLv)), *playerProxy.node().Parent());
    egg.SetPosition(animalGo->Position() - animalGo->Forward() * 0.25f + Vec3(0, 0.5f, 0));
    Tween::MoveAlong(egg, EggFlight(egg.Position()), ParkourGameCtrl::eggFlyTime, PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnComplete(egg, [&egg] {
            // Plays at the landing point, which must be read before the egg goes back to the pool.
            ObjectPool::PlayFx("FX_money", fxTime, egg.Position());
            ReturnProduct(egg);
        });
    FxEarnProxy& fxEarn = GetFxEarn();
    fxEarn.Use(ParkourGameCtrl::Instance().GetLvReward(animalLv), false);
    fxEarn.Get<Animator>().Play("stream");
}

FxEarnProxy& AnimalPointView::GetFxEarn() {
    Node& popUp = *ObjectPool::Get("Particle", "coinCount");
    popUp.SetPosition(animalGo->Position() + earnOffset);
    // Its text leans back by 45 degrees.
    popUp.SetRotation(Quat::LookRotation(ParkourGameCtrl::Instance().m_camera->node().Forward()) *
                      Quat::Euler({-45, 0, 0}));
    FxEarnProxy& fxEarn = popUp.GetOrAdd<FxEarnProxy>();
    fxEarn.Init(Recycle, 1);
    return fxEarn;
}

void AnimalPointView::Recycle(FxEarnProxy& fxEarn) {
    // Undoes the turn towards the camera before the pop-up is recycled.
    fxEarn.node().SetLocalEuler(Vec3(0));
    fxEarn.Recycle();
}

}  // namespace ParkourGame
