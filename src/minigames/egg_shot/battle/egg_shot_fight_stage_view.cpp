/*
 * Runs one tower through a fight: it shares hit points among its slots, fires their volleys,
 * passes hits on to them and collapses once their sum is zero. Init gathers the slots, pieces and
 * lanes, and must come before the rest. StartFight fills the slots, Fire lays the eggs over
 * several frames, and OnFrame moves their hit tests on while inFire is set. HitChicken starts the
 * collapse, which Recycle can cut short before the tower goes back to the pool.
 */
#include "minigames/egg_shot/battle/egg_shot_fight_stage_view.h"

#include "engine/core/random.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/egg_shot/egg_shot_mgr.h"

namespace EggShot {

namespace {

constexpr float fanWidth = 4, eggGap = 0.1f;
constexpr float bonusPerLevel = 0.05f, maxBonus = 0.25f;
constexpr float shakeTime = 0.25f, shakeStrength = 0.5f, dustTime = 2;
constexpr Vec3 storeyHalf{0.72f, 0.45f, 0.72f};  // of a crate, barrel, stone or cake

}  // namespace

void EggShotFightStageView::Init() {
    // A pooled tower comes through here again for a later fight; a second pass would add its
    // slots, pieces and lanes twice.
    if (modelTr) return;
    modelTr = At("Root/model");
    // Eggs hold a reference to their slot, so slots must not move; a deque that grows at its end
    // leaves them in place.
    for (const Handle<Node>& slot : At("Root/Chicken").Children()) chickenPointList.emplace_back(*slot);
    std::vector<Handle<Node>> pieces = At("Root/Break").Descendants();
    pieces.emplace_back(At("Root/Break"));
    for (const Handle<Node>& piece : pieces) {
        if (piece->tag == "Break") breakList.emplace_back(*piece);
    }
    // Spaces the lanes evenly around 0, which takes at least two eggs per shot: five would give
    // -2, -1, 0, 1 and 2.
    for (int i = 0; i < EggShotCtrl::perShotEgg; ++i)
        offsetXList.push_back(fanWidth / (EggShotCtrl::perShotEgg - 1) * static_cast<float>(i) - fanWidth / 2);
}

void EggShotFightStageView::StartFight(const std::vector<int>& idList, int maxLv, double hp, double power) {
    node().SetLocalPosition(Vec3(0));
    node().SetLocalEuler(Vec3(0));
    curTotalLv = 0;
    for (int i = 0; i < std::min(std::ssize(idList), std::ssize(chickenPointList)); ++i) {
        const int lv = std::max(maxLv - i, 1);
        curTotalLv += lv;
        chickenPointList[i].StartFight(idList[i], lv);
    }
    maxHP = hp;
    curPower = power;
    // A second pass, since a share needs the total of the levels: levels 5, 4 and 3 split 120 hit
    // points into 50, 40 and 30. Slots left at level 0 get none.
    for (auto& slot : chickenPointList) {
        if (slot.curLv > 0) slot.SetHP(maxHP * (static_cast<float>(slot.curLv) / static_cast<float>(curTotalLv)));
    }
}

void EggShotFightStageView::Recycle() {
    inFire = false;
    // Stopped first, so that a pending collapse cannot break a tower that has just been reset; the
    // cleared handle lets the next fight start its own.
    CoDelegator::StopTask(std::exchange(coDelayBreak, nullptr));
    modelTr->SetActive(true);
    for (auto& piece : breakList) piece.Reset();
    for (auto& slot : chickenPointList) slot.Recycle();
    tweenerBuilding.Complete();
    ObjectPool::Recycle(node());
}

double EggShotFightStageView::GetCurHP() const {
    double sum = 0;
    for (const auto& slot : chickenPointList) sum += slot.curHP;
    return sum;
}

const EggShotFightChickenPointView* EggShotFightStageView::GetTargetPoint() const {
    std::vector<const EggShotFightChickenPointView*> seated;
    for (const auto& slot : chickenPointList) {
        // Goes by the chicken, not by hit points, so a slot whose kind has no model is not picked.
        if (slot.chickenGO) seated.push_back(&slot);
    }
    return seated.empty() ? nullptr : seated[Random::Range(0, static_cast<int>(seated.size()))];
}

const EggShotFightChickenPointView* EggShotFightStageView::GetCenterChicken() const {
    std::vector<const EggShotFightChickenPointView*> living;
    for (const auto& slot : chickenPointList) {
        if (slot.curHP > 0) living.push_back(&slot);
    }
    if (living.empty()) {
        Log::Warning("【EggShotWarning】:Lv{}:{}:{}", EggShotMgr::Instance().Lv(),
                     EggShotCtrl::Instance().playerTeam.size(), chickenPointList.size());
        return nullptr;
    }
    std::ranges::stable_sort(living, {}, [](const auto* slot) { return slot->ItemGO->Position().z; });
    // With an even number this takes the upper of the two middle ones: of four, the third along z.
    return living[living.size() / 2];
}

float EggShotFightStageView::MiddleLane() const {
    return (offsetXList.front() + offsetXList.back()) / 2;
}

// The tower's pieces stand hidden where its storeys are until it collapses.
bool EggShotFightStageView::InBody(Vec3 point) const {
    // After the collapse the pieces have left their places and no longer tell where the storeys
    // were.
    if (!modelTr->ActiveSelf()) return false;
    return std::ranges::any_of(breakList, [&](const auto& piece) { return piece.Holds(point, storeyHalf); });
}

void EggShotFightStageView::RefreshForward(Vec3 force) {
    for (auto& slot : chickenPointList) slot.RefreshForward(force);
}

// The path is taken by value because the routine reads it again after it has been suspended.
Routine EggShotFightStageView::Fire(std::vector<Vec3> path, float time) {
    // Still set when this routine ends, as the eggs are in the air then and OnFrame has to go on
    // testing them.
    inFire = true;
    for (auto& slot : chickenPointList) slot.ReadyFire(offsetXList);
    for (int i = 0; i < EggShotCtrl::perShotEgg; ++i) {
        for (auto& slot : chickenPointList) slot.FireAnim();
        co_await Seconds(eggGap);
        SoundMgr::PlaySound("EggShot/pop");
        for (auto& slot : chickenPointList) slot.Fire(path, i, time);
    }
    co_await NextFrame();
}

void EggShotFightStageView::OnFrame() {
    if (!inFire) return;
    for (auto& slot : chickenPointList) slot.OnUpdate();
}

void EggShotFightStageView::HitChicken(const Node& hitGo, int eggLv, double damage) {
    for (auto& slot : chickenPointList) {
        if (slot.ItemGO.Ptr() != &hitGo) continue;
        // A level 8 chicken hit by a level 5 egg takes 15% less, so 100 becomes 85; an egg six
        // levels higher is capped at 25% more, 125.
        const float defence = std::clamp(static_cast<float>(slot.curLv - eggLv) * bonusPerLevel, -maxBonus, maxBonus);
        slot.HitAnim(damage * (1 - defence));
        SoundMgr::PlaySound("EggShot/splat");
        Send::SendMsg<SendType::EggShotHPChange>();
        if (slot.curHP == 0) slot.Break(node().Position());
    }
    // The handle stays set after the collapse has begun, so a later call cannot start another.
    if (GetCurHP() <= 0 && !coDelayBreak) coDelayBreak = CoDelegator::StartTask(this, DelayBreak());
}

void EggShotFightStageView::HitBuilding() {
    // Finishing a running shake first keeps the new one from starting at a displaced position.
    tweenerBuilding.Complete();
    tweenerBuilding = Tween::Shake(node(), shakeTime, Vec3(shakeStrength));
}

Routine EggShotFightStageView::DelayBreak() {
    HitBuilding();
    co_await tweenerBuilding;
    // Read once the shake is over, so that the blast is centred on the tower at rest.
    const Vec3 centre = node().Position();
    SoundMgr::PlaySound("EggShot/collapse");
    ObjectPool::PlayFx("fx_towerDust", dustTime, centre);
    // The whole model vanishes in the same step as the pieces appear in its place.
    modelTr->SetActive(false);
    for (auto& slot : chickenPointList) slot.Break(centre);
    for (auto& piece : breakList) piece.Break(centre);
}

}  // namespace EggShot
