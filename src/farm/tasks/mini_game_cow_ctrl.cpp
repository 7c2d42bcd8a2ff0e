/*
 * Turns downward drags into buckets of milk. Each frame the hand is posed from the drag, and once
 * it is nine tenths down a squeeze begins that runs for 0.75 seconds whatever the finger does. The
 * squeeze adds its milk to milkProgress at once, while the level on show eases after it. Five
 * squeezes fill a bucket, which is then slid away, counted and replaced, and the last one ends the
 * game.
 */
#include "farm/tasks/mini_game_cow_ctrl.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/render/effects/particle_system.h"

namespace {

constexpr float perMilkAdd = 0.2f;
constexpr float pullShare = 0.25f;  // of the screen's height
constexpr float squeezeAt = 0.9f;
constexpr float offsetHandY = -0.15f;
constexpr float smoothTime = 0.5f, handSmoothTime = 0.2f, stopTime = 0.75f, slideTime = 0.25f;  // seconds
constexpr Vec3 bucketSlide{0, 0, 2};
constexpr Vec3 pulledUdder{0.88f, 1.3f, 0.88f};

}  // namespace

void MiniGameCowCtrl::Init(AnimalType type) {
    BaseMiniGameCtrl::Init(type);
    bucketTr = At("bucket");
    defaultBucketPoint = bucketTr->LocalPosition();
    udder = At("cow/cow02/Cow001");
    milk = At("bucket/milk");
    milkLine = At("milkLine");
    handTr = At("Hand");
    defaultHandPos = handTr->LocalPosition();
    animHand = Get<Animator>("Hand/vr_cartoon_hand");
    // The clip must not run by itself, as MoveHand picks its frame from the pull.
    animHand->speed = 0;
    psMilk = Get<ParticleSystem>("fx_milk");
    milkMin = At("bucket/MilkMin").Position().y;
    milkMax = At("bucket/MilkMax").Position().y;
    offsetY = Screen::Size().y * pullShare;
}

void MiniGameCowCtrl::PreStart() {
    BaseMiniGameCtrl::PreStart();
    inMilking = inCollect = false;
    curTime = 0;
    SetJet(0);
    EmptyBucket();
}

void MiniGameCowCtrl::OnFrame() {
    if (!isStarted) return;
    MoveHand();
    ReadFinger();
    // During an exchange the level is left alone, so the full bucket leaves as it was last shown.
    if (!inCollect) {
        smrProgress = SmoothDamp(smrProgress, milkProgress, velocity, smoothTime, Clock::Delta());
        MilkProgress(smrProgress);
    }
    if (inMilking) Squeeze();
}

void MiniGameCowCtrl::MoveHand() {
    // On a screen 2000 pixels high offsetY is 500, so a finger 450 pixels below its start gives
    // 0.9, which is enough to squeeze. A drag upwards gives 0.
    const float pull = firstInputPos ? Clamp01((firstInputPos->y - inputPos.y) / offsetY) : 0;
    // A squeeze forgets the drag, so the pull is 0 and the hand eases back up; at other times it
    // follows the finger without lag.
    handProgress = inMilking ? SmoothDamp(handProgress, pull, handVelocity, handSmoothTime, Clock::Delta()) : pull;
    handTr->SetLocalPosition(defaultHandPos + Vec3(0, offsetHandY * handProgress, 0));
    animHand->Play("milkCow", handProgress);
    udder->SetLocalScale(Lerp(Vec3(1), pulledUdder, handProgress));
}

void MiniGameCowCtrl::ReadFinger() {
    if (Input::Pressed() && milkProgress < 1 && !inMilking && !inCollect) firstInputPos = Input::Position();
    if (Input::Held() && firstInputPos && !inMilking) {
        inputPos = Input::Position();
        if (handProgress >= squeezeAt) StartSqueeze();
    }
    if (Input::Released()) firstInputPos.reset();
}

void MiniGameCowCtrl::StartSqueeze() {
    inMilking = true;
    psMilk->Play();
    // The finger must be lifted and pressed again for another squeeze, so one drag cannot give
    // two.
    firstInputPos.reset();
    curTime = 0;
    milkProgress = std::min(milkProgress + perMilkAdd, 1.f);
}

void MiniGameCowCtrl::Squeeze() {
    curTime += Clock::Delta();
    const float share = Clamp01(curTime / stopTime);
    // The jet swells and then thins: shares of 0.25, 0.5 and 0.75 give strengths of 0.5, 1 and
    // 0.5. The last step gives 0, which hides it, so this comes before the return.
    SetJet(2 * std::min(share, 1 - share));
    if (share < 1) return;
    inMilking = false;
    psMilk->Stop();
    if (milkProgress >= 1) StartRoutine(ExchangeBucket());
}

Routine MiniGameCowCtrl::ExchangeBucket() {
    // Bars new drags until the fresh bucket stands in place.
    inCollect = true;
    co_await Tween::LocalMove(*bucketTr, Axis::Z, defaultBucketPoint.z - bucketSlide.z, slideTime);
    SetCurCount(CurCount() + 1);
    EmptyBucket();
    // The same bucket plays both parts: with its place at z 0 it leaves to -2, is emptied, jumps
    // to 2 and slides back to 0.
    bucketTr->SetLocalPosition(defaultBucketPoint + bucketSlide);
    co_await Tween::LocalMove(*bucketTr, Axis::Z, defaultBucketPoint.z, slideTime);
    inCollect = false;
    if (CurCount() >= targetCount) GameOver();
}

void MiniGameCowCtrl::EmptyBucket() {
    milkProgress = smrProgress = velocity = 0;
    MilkProgress(0);
}

void MiniGameCowCtrl::MilkProgress(float progress) {
    milk->SetActive(progress > 0);
    milk->SetLocalScale({1, progress, 1});
    // The splash rides on the surface, between two marks whose world heights Init read.
    Vec3 splash = psMilk->node().Position();
    splash.y = Lerp(milkMin, milkMax, progress);
    psMilk->node().SetPosition(splash);
}

void MiniGameCowCtrl::SetJet(float strength) {
    milkLine->SetActive(strength > 0);
    milkLine->SetLocalScale({strength, 1, strength});
}
