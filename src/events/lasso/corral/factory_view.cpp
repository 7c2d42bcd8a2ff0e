/*
 * Runs the corral frame by frame and plays a throw as a coroutine. UseNoose starts DelayNoose,
 * which picks the lane, sends the rope out and either hauls a cow in through PullIn or draws the
 * rope back empty, then hands caughtID to the callback. The state decides which hand and rope are
 * visible, and RefreshNooseState is the one place that sets it after construction. HideAll can
 * stop a throw at each of its waits, so it has to restore by itself what the routine would have
 * put back.
 */
#include "events/lasso/corral/factory_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/lasso/corral/cowboy_ctrl.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/lasso/screens/cowboy_golden_window.h"
#include "events/shared/event_scene.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/time/co_delegator.h"
#include "framework/ui/msg_tip_window.h"

namespace Cowboy {

namespace {

constexpr float maxGoldTime = 60;  // seconds between golden cows, at the least
constexpr float pullSlowness = 3;  // how much longer the rope takes with a cow on it
constexpr float pullPause = 0.2f;
constexpr float toastHeight = 250;
constexpr Vec3 earnOffset{0.5f, 1, 0};
constexpr float earnScale = 2;
constexpr float shortestCord = 0.01f;

// New cows are of this many levels, the highest that far below the best. Each lower level is likelier by one share.
constexpr int levelsOnOffer = 4, levelsBehind = 3, weightShare = 10;

void PlaceRope(Node& rope, float z) {
    const Vec3 position = rope.LocalPosition();
    rope.SetLocalPosition({position.x, position.y, z});
}

}  // namespace

void FactoryView::Init(FactoryInfo& info) {
    // Has to come before the lanes are built: their constructor resets them, which calls
    // GetRandomAnimalID, and that reads factoryInfo.
    factoryInfo = &info;
    // Appending to a deque leaves the earlier elements where they are, so a pointer to a lane
    // stays good across the waits of a throw.
    for (const Handle<Node>& lane : At("Cows").Children()) pointList.emplace_back(*this, *lane, lane->SiblingIndex());
    handIdle = At("hand_01");
    handCatch = At("hand_02");
    handCatchEnd = At("hand_03");
    ropeCatchTr = At("Rope_02");
    ropeEndTr = At("Rope_03");
    psAngry = ropeEndTr->At("fx_angry");
    psSmokeResist = ropeEndTr->At("fx_SmokeResist");
    ShowStruggle(false);
    Listen<SendType::CBReset>(&FactoryView::Reset);
    Listen<SendType::CBNooseChange>(&FactoryView::RefreshNoose);
}

void FactoryView::OnFrame() {
    for (FactoryAnimalPointView& lane : pointList) lane.m_Update();
    // The minute is counted only after DrawKind has given out a golden cow and cleared the flag;
    // until then the right to one simply stands.
    if (canGetGold) return;
    curGoldTime += Clock::Delta();
    if (curGoldTime < maxGoldTime) return;
    curGoldTime = 0;
    canGetGold = true;
}

void FactoryView::OnLateFrame() {
    if (state == NooseState::Idle) return;
    // The cord is one unit long, and stretches from the loop back to the hand.
    const Node& rope = state == NooseState::Catch ? *ropeCatchTr : *ropeEndTr;
    // The lower bound keeps the cord's scale above zero when the loop is at the hand.
    rope.At("cord").SetLocalScale({1, 1, std::max(rope.LocalPosition().z, shortestCord)});
}

void FactoryView::RefreshCow() {
    for (FactoryAnimalPointView& lane : pointList) lane.RefreshAnimal();
    RefreshNooseState(NooseState::Idle);
}

void FactoryView::RefreshNoose() {
    // During a throw nothing is done, as DelayNoose refreshes the idle hand at its end and reads
    // the count then.
    if (state == NooseState::Idle) RefreshNooseState(state);
}

void FactoryView::HideAll() {
    // The routine goes first, so that it cannot start another tween or change the state after the
    // lines below have cleaned up.
    CoDelegator::StopTask(coDelay);
    ropeTween.Kill();
    ShowStruggle(false);
    RefreshNooseState(NooseState::Idle);
    for (FactoryAnimalPointView& lane : pointList) lane.Recycle(false);
}

void FactoryView::Reset() {
    for (FactoryAnimalPointView& lane : pointList) lane.Reset();
}

void FactoryView::UseNoose(Callback callback) {
    coDelay = CoDelegator::StartTask(this, DelayNoose(std::move(callback)));
    RefreshNooseState(NooseState::Catch);
}

FactoryAnimalPointView* FactoryView::LaneInRange() {
    const auto lane = std::ranges::find_if(pointList, &FactoryAnimalPointView::InCatchRange);
    return lane == pointList.end() ? nullptr : &*lane;
}

// Weights grow by ten with each step down from the highest level on offer. With a best level of
// 10, level 7 weighs 10, level 6 20, level 5 30 and level 4 40, so the roll is 1 to 100. A roll of
// 35 becomes 25 at level 6 and 5 at level 5, where it stops. Up to a best level of 4 there is only
// level 1, and no roll is made.
int FactoryView::GetRandomAnimalID() const {
    int level = std::max(factoryInfo->AnimalLv() - levelsBehind, 1);
    const int count = std::min(level, levelsOnOffer);
    if (count > 1) {
        int roll = Random::RangeInclusive(1, weightShare * count * (count + 1) / 2);
        for (int weight = weightShare; roll > weight; weight += weightShare) {
            roll -= weight;
            --level;
        }
    }
    return CowboyMgr::Instance().GetAnimalID(level);
}

bool FactoryView::CanAddADCow(int lv) {
    return GetCanADCow(CowboyMgr::Instance().GetAnimalID(lv)) != nullptr;
}

void FactoryView::AddADCow(int lv) {
    const int id = CowboyMgr::Instance().GetAnimalID(lv);
    if (FactoryAnimalPointView* lane = GetCanADCow(id)) lane->SetAnimalID(id, true);
}

// Exactly one hand shows in each state, except that the idle hand is hidden as well once no lassos
// are left.
void FactoryView::RefreshNooseState(NooseState next) {
    state = next;
    handIdle->SetActive(state == NooseState::Idle && factoryInfo->NooseCount() > 0);
    handCatch->SetActive(state == NooseState::Catch);
    ropeCatchTr->SetActive(state == NooseState::Catch);
    handCatchEnd->SetActive(state == NooseState::CatchEnd);
    ropeEndTr->SetActive(state == NooseState::CatchEnd);
}

Handle<Animator> FactoryView::GetHandAnim(NooseState hand) const {
    if (hand == NooseState::Idle) return handIdle->FindBelow<Animator>();
    return (hand == NooseState::Catch ? handCatch : handCatchEnd)->FindBelow<Animator>();
}

Routine FactoryView::DelayNoose(Callback callback) {
    // Hit or miss is settled here, before the rope flies; InCatchRange has already allowed for the
    // flight through catchOffset. A miss flies as far as the first lane.
    FactoryAnimalPointView* const lane = LaneInRange();
    const float distance = node().WorldToLocal((lane ? *lane : pointList.front()).ItemGo->Position()).z;
    const float time = distance / cathcSpeed;
    caughtID = 0;
    PlaceRope(*ropeCatchTr, 0);
    ropeTween = Tween::LocalMove(*ropeCatchTr, Axis::Z, distance, time).SetEase(Ease::Linear);
    co_await Seconds(time);

    ropeTween.Kill();
    // The second rope takes over where the first one ended, so the change of models does not show
    // as a jump.
    PlaceRope(*ropeEndTr, distance);
    RefreshNooseState(NooseState::CatchEnd);
    if (lane) {
        co_await PullIn(lane, distance, time * pullSlowness);
    } else {
        ropeTween = Tween::LocalMove(*ropeEndTr, Axis::Z, 0, time).SetEase(Ease::Linear);
        co_await Seconds(time);
    }
    // The callback runs before the state turns idle, so the hand is shown or hidden by the count
    // of lassos that the callback leaves behind.
    callback(caughtID);
    RefreshNooseState(NooseState::Idle);
}

Routine FactoryView::PullIn(FactoryAnimalPointView* lane, float distance, float time) {
    // Kind and room are read first: Catch sets the kind back to Normal, and the outcome is decided
    // only after the pull.
    const bool isGold = lane->animalType == CowboyAnimalType::Gold;
    const int factor = lane->animalType == CowboyAnimalType::Double ? 2 : 1;
    const bool hasRoom = factoryInfo->CanAddAnimal();
    lane->Catch(*ropeEndTr);
    ShowStruggle(true);
    if (!isGold) {
        // Set even when no slot is free, so such a cow still counts as caught and is paid for,
        // although it escapes in the end.
        caughtID = lane->curAnimalID;
        PayCatch(caughtID, factor);
    }

    // Lanes nearer the hand take fewer jerks. With four lanes, lane 1 takes three: from a distance
    // of 12 the rope stops at 8, 4 and 0. The flight out took 0.8 seconds, so the pull has 2.4, or
    // 0.8 for each jerk, and every jerk is followed by the pause.
    const int jerks = static_cast<int>(pointList.size()) - lane->index;
    const float share = 1 / static_cast<float>(jerks);
    for (int i = 1; i <= jerks; ++i) {
        ropeTween = Tween::LocalMove(*ropeEndTr, Axis::Z, distance * (1 - share * static_cast<float>(i)), time * share);
        co_await Seconds(time * share + pullPause);
    }

    ShowStruggle(false);
    if (hasRoom || isGold) {
        lane->Recycle(true);
        if (isGold) WindowMgr::OpenWindow<CowboyGoldenWindow>();
    } else {
        lane->Escape();
        MsgTipWindow::ShowTip("No slot available", false, toastHeight);
    }
}

// A double cow of level 3 pays 40 * 2 = 80 coins and sends 6 * 2 = 12 icons flying.
void FactoryView::PayCatch(int animalID, int factor) {
    CowboyMgr& event = CowboyMgr::Instance();
    const int level = event.GetAnimalLv(animalID);
    const double gain = FactoryInfo::GetLvGain(level) * factor;
    event.AddCoin(gain);
    const Vec3 start = event_scene::WorldToUI(ropeEndTr->Position(), *CowboyCtrl::Instance().m_camera);
    Send::SendMsg<SendType::CBShowFlyCoin>(start, factor * FactoryInfo::GetLvIcons(level));
    ShowEarn(gain);
}

void FactoryView::ShowEarn(double gain) {
    const Handle<Node> go = ObjectPool::Get("Particle", "coinCount");
    if (!go) return;
    go->SetPosition(ropeEndTr->Position() + earnOffset);
    FxEarnProxy& popup = go->GetOrAdd<FxEarnProxy>();
    popup.Init([](FxEarnProxy& finished) { finished.Recycle(); }, earnScale);
    popup.Use(gain, false);
}

void FactoryView::ShowStruggle(bool show) {
    psAngry->SetActive(show);
    psSmokeResist->SetActive(show);
}

// Takes the first lane whose cow has a lower id, which relies on ids rising with the level. Double
// and golden cows are never replaced, but an advertised one gives way to a better one.
FactoryAnimalPointView* FactoryView::GetCanADCow(int animalID) {
    for (FactoryAnimalPointView& lane : pointList) {
        const bool plain = lane.animalType == CowboyAnimalType::Normal || lane.animalType == CowboyAnimalType::AD;
        if (plain && lane.curAnimalID < animalID) return &lane;
    }
    return nullptr;
}

}  // namespace Cowboy
