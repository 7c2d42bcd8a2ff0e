/*
 * Moves one cow across its lane on a five-second clock and brings in another when the clock wraps
 * while the lane is empty. RefreshAnimal picks the kind, takes the model and works out
 * catchOffset, on which InCatchRange depends. A catch begins with Catch and ends in either Recycle
 * or Escape; in between, inCatch keeps the clock from moving the lane's root.
 */
#include "events/lasso/corral/factory_animal_point_view.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "events/lasso/corral/factory_view.h"
#include "events/shared/event_scene.h"
#include "framework/tools/tool_mgr.h"

namespace Cowboy {

namespace {

constexpr float maxTime = 5;             // seconds for a crossing
constexpr float offsetTime = 1.5f;       // between neighbouring lanes
constexpr float catchOffsetTime = 0.5f;  // how early or late a throw may be
constexpr float turnTime = 0.2f, escapeTime = 2.5f, fxTime = 1;
constexpr Vec3 startPos{-8, 0, 0}, endPos{8, 0, 0};
constexpr Vec3 facingThePlayer{0, 90, 0};
constexpr int specialPercent = 10;

bool DrawsSpecial() {
    return Random::RangeInclusive(1, 100) <= specialPercent;
}

}  // namespace

FactoryAnimalPointView::FactoryAnimalPointView(FactoryView& view, Node& lane, int place)
    : ItemGo(lane), index(place), factoryView(view), rootTr(lane.At("Root")), coinUpTr(lane.At("Root/coinUp")) {
    Reset();
}

// The clock runs on during a catch and only placing and turning wait, so the lane keeps its
// distance in time from its neighbours.
void FactoryAnimalPointView::m_Update() {
    curTime += Clock::Delta();
    if (curTime >= maxTime) {
        curTime = 0;
        dir = ToolMgr::RangeTrueOrFalse() ? 1 : -1;
        if (!animalTr) RefreshAnimal();
        if (animalTr && !inCatch) animalTr->SetLocalEuler(Facing());
    }
    if (!inCatch) rootTr->SetLocalPosition(GetPos(curTime / maxTime));
}

void FactoryAnimalPointView::RefreshAnimal() {
    Recycle(false);
    // Only a Normal lane draws a kind. Double, Gold and AD stay until Catch sets them back, so a
    // refresh of the corral does not draw them again.
    if (animalType == CowboyAnimalType::Normal) DrawKind();
    coinUpTr->SetActive(animalType == CowboyAnimalType::Double);
    animalTr = animalType == CowboyAnimalType::Gold
                   ? event_scene::TakeAnimal("Cowboy", "Cow_Golden", *rootTr)
                   : event_scene::TakeAnimal("Cow", event_scene::ModelName(AnimalType::Cow, curAnimalID), *rootTr);
    if (!animalTr) return;
    event_scene::AnimatorOf(*animalTr).SetBool("Run", true);
    animalTr->SetLocalEuler(Facing());

    const Handle<Node> headTr = animalTr->Child(0).Find("Tpose_Cow/eyes");
    if (!headTr) return;
    const float runSpeed = (endPos.x - startPos.x) / maxTime;
    // The time the head needs to cover its distance from the root, plus the rope's flight to this
    // lane. At 3.2 units a second, a head 0.8 units off gives 0.25, and a lane 7.5 units deep adds
    // 0.5; with 0.75 in all, InCatchRange holds while curTime is between 1.25 and 2.25.
    catchOffset = std::abs(rootTr->WorldToLocal(headTr->Position()).x) / runSpeed +
                  ItemGo->LocalPosition().z / FactoryView::cathcSpeed;
}

void FactoryAnimalPointView::SetAnimalID(int id, bool isAD) {
    if (isAD) animalType = CowboyAnimalType::AD;
    curAnimalID = id;
    RefreshAnimal();
    event_scene::PlayFx("FX_Change", *rootTr, fxTime);
}

bool FactoryAnimalPointView::InCatchRange() const {
    return animalTr && std::abs(curTime - maxTime / 2 + catchOffset) <= catchOffsetTime;
}

void FactoryAnimalPointView::Catch(Node& ropeTr) {
    // The kind is used up here, so a caller that needs it must read it before the catch.
    animalType = CowboyAnimalType::Normal;
    coinUpTr->SetActive(false);
    inCatch = true;
    animalTr->SetParent(ropeTr, Keep::World);
    Tween::LocalMove(*animalTr, Vec3(0), turnTime);
    Tween::LocalRotate(*animalTr, facingThePlayer, turnTime);
    event_scene::AnimatorOf(*animalTr).SetInteger("Catch", Random::RangeInclusive(1, 2));
}

void FactoryAnimalPointView::Escape() {
    inCatch = false;
    // Letting go of the cow at once leaves the lane empty, so m_Update can bring in the next one
    // while this one still runs off.
    Handle<Node> cow = std::exchange(animalTr, nullptr);
    Animator& m_anim = event_scene::AnimatorOf(*cow);
    m_anim.SetBool("Run", true);
    m_anim.SetInteger("Catch", 0);
    cow->SetParent(*ItemGo, Keep::World);
    Tween::LocalRotate(*cow, Facing(), turnTime);
    Tween::LocalMove(*cow, Axis::X, GetPos(1).x, escapeTime).SetEase(Ease::Linear).OnComplete(this, [cow]() mutable {
        event_scene::ReturnAnimal(cow);
    });
}

void FactoryAnimalPointView::Recycle(bool resetID) {
    inCatch = false;
    if (resetID) curAnimalID = factoryView.GetRandomAnimalID();
    event_scene::ReturnAnimal(animalTr);
}

void FactoryAnimalPointView::Reset() {
    // Lane 2 starts at -3 and so wraps three seconds after lane 0.
    curTime = -offsetTime * static_cast<float>(index);
    Recycle(true);
}

// Gold gets the second draw, so while canGetGold holds the chances are 10 in 100 for a double and
// 9 in 100 for a golden cow.
void FactoryAnimalPointView::DrawKind() {
    if (DrawsSpecial()) {
        animalType = CowboyAnimalType::Double;
    } else if (factoryView.canGetGold && DrawsSpecial()) {
        animalType = CowboyAnimalType::Gold;
        factoryView.canGetGold = false;
    }
}

Vec3 FactoryAnimalPointView::GetPos(float progress) const {
    return dir == 1 ? Lerp(startPos, endPos, progress) : Lerp(endPos, startPos, progress);
}

Vec3 FactoryAnimalPointView::Facing() const {
    return {0, dir == 1 ? 0 : 180, 0};
}

}  // namespace Cowboy
