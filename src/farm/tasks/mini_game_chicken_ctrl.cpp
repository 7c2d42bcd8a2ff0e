/*
 * Runs a round in which a held finger casts a ray every frame, sending an egg it strikes to the
 * carton and halting a hen it strikes. PreStart dresses the hens first, because the eggs it then
 * scatters are of the kinds they drew. During play the hens call back for eggs and for points to
 * walk to. CurCount rises as an egg leaves and collectCount as it arrives, and the round ends on
 * the second.
 */
#include "farm/tasks/mini_game_chicken_ctrl.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "farm/model/farm_info.h"
#include "farm/pick_any.h"
#include "farm/scene/farm_view.h"
#include "framework/tools/tool_mgr.h"

namespace {

constexpr int randomList[] = {1, 3, 4, 5, 6, 10, 12, 14, 16, 20};  // the kinds of hen, as the pen gains them
constexpr int firstEggCount = 10;
constexpr float scatterRadius = 1;
constexpr float rayLength = 50;
constexpr Vec3 flightArc{0, 2, 0};
constexpr float slotScale = 1.25f;

// The offset is drawn along x and then turned about the centre by a whole number of degrees.
Vec3 GetCirclePos(Vec3 pos, float radius) {
    const float distance = Random::Range(0.f, radius);
    return ToolMgr::GetRotPos(pos + Vec3(distance, 0, 0), pos, static_cast<float>(Random::Range(0, 360)), true);
}

}  // namespace

void MiniGameChickenCtrl::Init(AnimalType type) {
    BaseMiniGameCtrl::Init(type);
    eggBox = At("carton");
    animBox = eggBox->Get<Animator>();
    boxEggList = eggBox->At("EggPoint").Children();
    navTr = At("MiniGameChickenNav");
    psBoxCollect = Get<ParticleSystem>("fx_game01Collect");
    for (const auto& slot : At("Chickens").Children()) chickenViews.emplace_back(*this, *slot);
}

void MiniGameChickenCtrl::PreStart() {
    BaseMiniGameCtrl::PreStart();
    collectCount = 0;

    const int owned = farmView->farmInfo->GetAnimalInfo(AnimalType::Chicken)->AnimalCount();
    // With three hens owned the choice is among kinds 1, 3 and 4. The clamp keeps at least one
    // kind on offer and never reads past the end of the list.
    const std::vector<int> offered(randomList, randomList + std::clamp<int>(owned, 1, std::size(randomList)));
    std::vector<int> used;
    for (MiniGameChickenView& chicken : chickenViews) {
        const int kind = PickAny(offered);
        chicken.SpawnChicken(kind);
        // A kind that two hens share is entered once, so it gets no extra weight among the first
        // eggs.
        if (std::ranges::count(used, kind) == 0) used.push_back(kind);
    }

    // Read afresh each round, since GetChickenTarget takes points out and a recycled hen forgets
    // hers without giving it back.
    chickenPointList = At("ChickenPoint").Children();
    for (int i = 0; i < firstEggCount; ++i) {
        const int kind = PickAny(used);
        const Vec3 point = PickAny(chickenPointList)->Position();
        SpawnEgg(kind, GetCirclePos(point, Random::Range(0.f, scatterRadius)), false);
    }
}

void MiniGameChickenCtrl::Recycle() {
    // Eggs in the carton are still in eggList, so joining the lists first brings them back from
    // their slots too.
    canUseEggList.insert(canUseEggList.end(), eggList.begin(), eggList.end());
    eggList.clear();
    for (FarmEggView* egg : canUseEggList) egg->Recycle();
    for (MiniGameChickenView& chicken : chickenViews) chicken.Recycle();
}

void MiniGameChickenCtrl::OnFrame() {
    if (!isStarted) return;
    if (Input::Held()) CheckRay();
    for (MiniGameChickenView& chicken : chickenViews) chicken.m_Update();
}

void MiniGameChickenCtrl::CheckRay() {
    // Eggs still in the air count here, so none is sent beyond the target and collectCount stops
    // exactly on it.
    if (CurCount() >= targetCount) return;
    const auto hit = Physics::Raycast(m_camera->ScreenRay(Input::Position()), rayLength);
    if (!hit) return;
    if (FarmEggView* egg = GetEgg(*hit->node)) {
        CollectToBox(*egg);
    } else if (MiniGameChickenView* chicken = GetChickenView(*hit->node)) {
        chicken->TouchChicken();
    }
}

void MiniGameChickenCtrl::CollectToBox(FarmEggView& egg) {
    // The slot is chosen before the count rises: the first egg gets slot 0, and those beyond the
    // last slot fly to the carton itself.
    const Handle<Node> slot = CurCount() < std::ssize(boxEggList) ? boxEggList[CurCount()] : nullptr;
    const Vec3 from = egg.tr->Position(), to = (slot ? slot : eggBox)->Position();
    // The path runs through a point 2 above the midpoint: from (0, 0, 0) to (4, 0, 0) it passes
    // (2, 2, 0).
    egg.Collect({(from + to) / 2.f + flightArc, to}, [this, &egg, slot] { OnEggArrived(egg, slot); });
    SetCurCount(CurCount() + 1);
}

void MiniGameChickenCtrl::OnEggArrived(FarmEggView& egg, const Handle<Node>& slot) {
    animBox->SetTrigger("Collect");
    ++collectCount;
    psBoxCollect->Play();
    // An egg with a slot stays in play, and so counts towards maxEggCount, until the round ends.
    // One without a slot is free to be laid again at once.
    if (slot) {
        egg.tr->SetParent(*slot);
        egg.tr->SetLocalPosition(Vec3(0));
        egg.tr->SetLocalScale(slotScale);
    } else {
        egg.tr->SetActive(false);
        RecycleEgg(egg);
    }
    if (collectCount == targetCount) GameOver();
}

void MiniGameChickenCtrl::SpawnEgg(int id, Vec3 pos, bool animal) {
    GetEgg().Use(id, pos, navTr->Position().y, animal);
}

Handle<Node> MiniGameChickenCtrl::GetChickenTarget(const Handle<Node>& lastPoint) {
    Handle<Node> point = PickAny(chickenPointList);
    // The old point goes back only after the draw, so a hen is not sent to where she stands. The
    // list must therefore still hold a point when this is called.
    std::erase(chickenPointList, point);
    if (lastPoint) chickenPointList.push_back(lastPoint);
    return point;
}

FarmEggView* MiniGameChickenCtrl::GetEgg(const Node& tr) const {
    const auto found = std::ranges::find_if(eggList, [&](const FarmEggView* egg) { return egg->tr == &tr; });
    return found == eggList.end() ? nullptr : *found;
}

FarmEggView& MiniGameChickenCtrl::GetEgg() {
    // A deque does not move its elements when it grows at the end, so the pointers in both lists
    // and the reference held by a flight stay valid.
    if (canUseEggList.empty()) return *eggList.emplace_back(&allEggs.emplace_back(node()));
    eggList.push_back(canUseEggList.front());
    canUseEggList.erase(canUseEggList.begin());
    return *eggList.back();
}

void MiniGameChickenCtrl::RecycleEgg(FarmEggView& egg) {
    if (std::erase(eggList, &egg) > 0) canUseEggList.push_back(&egg);
}

MiniGameChickenView* MiniGameChickenCtrl::GetChickenView(const Node& tr) {
    const auto found = std::ranges::find_if(chickenViews, [&](const auto& chicken) { return chicken.tr == &tr; });
    return found == chickenViews.end() ? nullptr : &*found;
}
