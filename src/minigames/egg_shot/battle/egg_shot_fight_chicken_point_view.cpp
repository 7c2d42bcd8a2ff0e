/*
 * Runs one slot of a tower through a fight: it seats a pooled chicken, lays eggs from it, takes
 * damage and throws the chicken off. The tower calls StartFight and then SetHP, which opens the
 * slot to hits. For a volley, ReadyFire hands over the lanes, then FireAnim and Fire alternate,
 * one pair per egg. CanFight gates both the laying and the egg updates. Recycle serves the end of
 * a fight as well as the end of a knock-off flight.
 */
#include "minigames/egg_shot/battle/egg_shot_fight_chicken_point_view.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/sound_mgr.h"
#include "minigames/borrowed_chicken.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"

namespace EggShot {

namespace {

constexpr float battleAnimSpeed = 2;
constexpr float leanShare = 0.2f;  // of the aim's slope
constexpr float tailLength = 0.5f, tailHeight = 0.75f, jitter = 0.2f;
constexpr float muzzleTime = 1, muzzleTilt = 15;
constexpr float knockOffMul = 5;

}  // namespace

EggShotFightChickenPointView::EggShotFightChickenPointView(Node& itemGO)
    : ItemGO(itemGO), collider(itemGO.Get<Collider>()) {
    collider->SetEnabled(false);
}

void EggShotFightChickenPointView::StartFight(int kind, int lv) {
    chickenID = kind;
    curLv = lv;
    chickenGO = TryBorrowChicken(kind, ItemGO, false);
    if (!chickenGO) return;                       // no model: the slot keeps its share of hit points and lays nothing
    chickenGO->SetLayerOfTree(Layers::standard);  // a new copy would keep the slot's layer
    animChicken = chickenGO->Child(0).Child(0).Get<Animator>();
    animChicken->speed = battleAnimSpeed;
}

void EggShotFightChickenPointView::SetHP(double hp) {
    curHP = hp;
    collider->SetEnabled(true);
}

void EggShotFightChickenPointView::Recycle() {
    curLv = 0;
    curHP = 0;
    collider->SetEnabled(false);
    tweener.Kill();
    if (chickenGO) {
        // The animator goes back to the pool with the chicken, so the battle speed must not stay
        // on it.
        animChicken->speed = 1;
        ReturnChicken(chickenGO);
    }
    chickenGO = nullptr;
    animChicken = nullptr;
    for (EggShotFightEggView& egg : eggViews) egg.Recycle();
}

void EggShotFightChickenPointView::RefreshForward(Vec3 force) {
    // The chicken faces away from the throw, with the slope cut to a fifth: a force of (0, 3, 4)
    // gives a forward of (0, -0.12, -0.8).
    if (chickenGO) chickenGO->SetForward(-Normalized(force) * Vec3(1, leanShare, 1));
}

void EggShotFightChickenPointView::FireAnim() {
    if (CanFight()) animChicken->SetTrigger("Birth");
}

float EggShotFightChickenPointView::TakeOffsetX(float fallback) {
    // Lanes are drawn without being put back, so two eggs of a volley do not share one while the
    // list lasts.
    if (offsetXList.empty()) return fallback;
    const auto lane = offsetXList.begin() + Random::Range(0, static_cast<int>(offsetXList.size()));
    const float x = *lane;
    offsetXList.erase(lane);
    return x;
}

Vec3 EggShotFightChickenPointView::LaunchPoint() const {
    return ItemGO->Position() - chickenGO->Forward() * tailLength + Vec3(0, tailHeight, 0);
}

std::vector<Vec3> EggShotFightChickenPointView::EggPath(const std::vector<Vec3>& path, Vec3 start, float x) {
    std::vector<Vec3> eggPath{start};
    // Heights stay as they are and z moves by the difference of the starts: with path[0].z at 2
    // and start.z at 3, a point at z 12 goes to 13.
    for (std::size_t i = 1; i < path.size(); ++i) eggPath.emplace_back(x, path[i].y, start.z - path[0].z + path[i].z);
    return eggPath;
}

void EggShotFightChickenPointView::Fire(const std::vector<Vec3>& path, int index, float time) {
    if (!CanFight()) return;
    const Vec3 tail = LaunchPoint();
    if (const Handle<Node> fx = ObjectPool::PlayFx("fx_eggShootMuzzle", muzzleTime, tail))
        fx->SetRotation(Quat::LookRotation(tail - chickenGO->Position()) * Quat::Euler({muzzleTilt, 0, 0}));

    const Vec3 start = tail + Vec3{Random::Range(-jitter, jitter), 0, Random::Range(-jitter, jitter)};
    const float x = TakeOffsetX(start.x);
    while (std::ssize(eggViews) <= index) eggViews.emplace_back(*this);
    // Egg views are kept between volleys, so an egg that missed is fired again under the same
    // index.
    eggViews[index].Fire(EggPath(path, start, x), time);
}

void EggShotFightChickenPointView::OnUpdate() {
    if (!CanFight()) return;
    for (EggShotFightEggView& egg : eggViews) egg.OnUpdate();
}

void EggShotFightChickenPointView::HitAnim(double damage) {
    if (animChicken) animChicken->SetTrigger("Jump");
    // Rounding and the floor make defeat an exact zero, which the test below and the one in
    // HitChicken rely on: 3 less 2.6 leaves 0.4, stored as 0.
    curHP = std::max(0.0, RoundToEven(curHP - damage));
    if (curHP == 0) collider->SetEnabled(false);
}

void EggShotFightChickenPointView::Break(Vec3 explodePos) {
    // The collapse calls this for slots whose chicken may already be flying or gone; neither may
    // start a second flight.
    if (!chickenGO || tweener.Running()) return;
    SoundMgr::PlaySound("EggShot/squawk");
    animChicken->SetBool("Catch", true);
    const Vec3 from = chickenGO->Position();
    const std::vector<Vec3> path = EggShotCtrl::GetBreakPath(from, {explodePos.x, from.y, explodePos.z}, knockOffMul);
    chickenGO->LookAt(path.back());
    tweener = Tween::MoveAlong(chickenGO, path, EggShotCtrl::breakFlyTime, PathType::CatmullRom)
                  .SetEase(Ease::InSine)
                  .OnComplete(this, [this] { Recycle(); });
}

}  // namespace EggShot
