/*
 * Hands out strolling points and routes to the characters and brings newly hired farmers on stage.
 * A point drawn by RandomTarget stays in inUsePointList until RecyclePoint gives it back, and both
 * match positions exactly. Init collects the points and pens from the node's children, so it comes
 * before AddCharAI.
 */
#include "farm/scene/farm_ai_ctrl.h"

#include <algorithm>

#include "farm/farm_tools.h"
#include "farm/pick_any.h"
#include "farm/scene/farm_char_ai_proxy.h"
#include "farm/scene/farm_view.h"
#include "farm/windows/farmer_upgrade_window.h"

namespace {

constexpr Vec3 firstWalk{0, 0, 5};

}  // namespace

void FarmAICtrl::Init(FarmView& view) {
    farmView = view;
    spawnPoint = At("spawnPoint").Position();
    for (const auto& point : farm::Named(node().Children(), "workPoint")) pointList.push_back(point->Position());
    paddocks = farm::Named(node().Children(), "paddock");
    Listen<SendType::FarmAIUpgrade>(&FarmAICtrl::FarmAIRefresh);
}

void FarmAICtrl::AddCharAI(Node& character, FarmAIInfo* aiInfo) {
    auto& proxy = character.GetOrAdd<FarmCharAIProxy>();
    proxy.Init(*this, aiInfo);
    if (!aiInfo) {
        if (const auto point = RandomTarget(true)) proxy.SetTarget(*point, AIState::Idle);
    }
    charAIList.emplace_back(proxy);
}

void FarmAICtrl::Refresh() {
    for (const auto& character : charAIList) character->Refresh();
}

void FarmAICtrl::Reset() {
    for (const auto& character : charAIList) character->Reset();
}

void FarmAICtrl::FarmAIRefresh() {
    // Look before calling Refresh: a new hire is known by its node still being inactive, and
    // Refresh activates it.
    const auto hired = std::ranges::find_if(charAIList, [](const auto& character) { return character->IsJustHired(); });
    if (hired == charAIList.end()) return Refresh();

    (*hired)->node().SetPosition(spawnPoint);
    WindowMgr::CloseWindow<FarmerUpgradeWindow>();
    farmView->CameraLookAt(spawnPoint);
    Refresh();
    (*hired)->SetTarget(spawnPoint + firstWalk, AIState::Idle);
}

std::optional<Vec3> FarmAICtrl::RandomTarget(bool checkCanUseList) {
    const auto inUse = [this](Vec3 point) { return std::ranges::count(inUsePointList, point) > 0; };
    // With one of four points in use, an unchecked draw gives none a quarter of the time, and the
    // stroller waits out another idle spell.
    const Vec3* point = PickAny(pointList, [&](Vec3 candidate) { return !checkCanUseList || !inUse(candidate); });
    if (!point || inUse(*point)) return std::nullopt;
    return inUsePointList.emplace_back(*point);
}

std::vector<Vec3> FarmAICtrl::FindRoute(Vec3 from, Vec3 to) const {
    const Handle<Node> leaving = PaddockAt(from), entering = PaddockAt(to);
    std::vector<Vec3> route;
    if (leaving != entering) {
        // A pen's points are passed in order on the way out and in reverse on the way in. From a
        // pen with points 1, 2 to one with points 3, 4 the route is 1, 2, 4, 3, target.
        for (int i = 0; leaving && i < leaving->ChildCount(); ++i) route.push_back(leaving->Child(i).Position());
        for (int i = entering ? entering->ChildCount() : 0; i > 0; --i)
            route.push_back(entering->Child(i - 1).Position());
    }
    route.push_back(to);
    return route;
}

Handle<Node> FarmAICtrl::PaddockAt(Vec3 point) const {
    for (const auto& paddock : paddocks) {
        const Vec3 local = paddock->WorldToLocal(point);
        // Only the ground plan counts; height is ignored.
        if (paddock->LocalRect().Contains({local.x, local.z})) return paddock;
    }
    return {};
}
