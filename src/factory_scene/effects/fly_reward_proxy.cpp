#include "factory_scene/effects/fly_reward_proxy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "events/merge/merge_game_mgr.h"
#include "factory_scene/boards/factory_ui.h"
#include "factory_scene/boards/floor_ui.h"
#include "framework/config/json_mgr.h"
#include "framework/flow/battle_mgr.h"
#include "framework/tools/util.h"
#include "windows/hud/fly_reward_window.h"

namespace {

// Points of the interface's world space, on the right of the screen; the left ones mirror them.
const Vec3 offsetPos(0, Interface::worldCentreY, Interface::worldZ);
const Vec3 spawnPos = Vec3(4, 0, 0) + offsetPos;
const std::array posList{Vec3(2, 3, 0) + offsetPos, offsetPos, Vec3(2, -2, 0) + offsetPos};

constexpr float REWARD_DISAPPEAR_TIME = 30;
constexpr float ANIM_TIME = 4;        // one hover move
constexpr float hoverPeriod = 7;      // from the start of one to the start of the next
constexpr float edgeTime = 2;         // flying in or out
constexpr float settleTime = 0.5f;    // moving off what slid under a resting bubble
constexpr float settleDistance = 12;  // design units; less is the flap of its wings

constexpr int pathPoints = 5;
constexpr float sag = 1.1f;
constexpr float minWave = 0.05f;
constexpr float maxWave = 0.15f;

constexpr double incomeSeconds = 300;  // what a cash bonus is worth
constexpr float columnMargin = 20;     // design units around a column's button, which its caption hangs into
constexpr float edgeMargin = 8;        // design units between a resting bubble and the side of the screen
constexpr float boardMargin = 24;      // design units around a board, for a finger that aims at it
constexpr float topBarHeight = 110;    // design units
constexpr float dockHeight = 160;
constexpr float bobHeight = 8;   // design units that the bubble bobs up from its node
constexpr float searchStep = 8;  // design units between the places tried for a rest

/// What a bubble can bring at this moment.
struct Offer {
    double income;
    double cash;
    std::vector<FlyRewardType> types;
};

Offer MainGameOffer() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const double cash = factories.secondIncome * incomeSeconds *
                        (1 + UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash)) *
                        JsonMgr::Instance().jsonInfo.ad_reward_mul;
    Offer offer{factories.secondIncome, cash, {FlyRewardType::Coin}};
    if (!factories.boostOpen) offer.types.push_back(FlyRewardType::Boost);
    if (!factories.autoCollect) offer.types.push_back(FlyRewardType::AutoCollect);
    return offer;
}

Offer MergeOffer() {
    const auto& event = MergeGame::MergeGameMgr::Instance();
    Offer offer{event.GetSecondIncome(), event.GetSecondIncome() * incomeSeconds, {FlyRewardType::Coin}};
    if (!event.boostOpen) offer.types.push_back(FlyRewardType::Boost);
    return offer;
}

/// Of the interface's world, in design units.
float DesignUnit() {
    return Interface::worldHeight / Interface::CanvasSize().y;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

float CoveredArea(const Rect& body, const std::vector<Rect>& obstacles) {
    float area = 0;
    for (const Rect& obstacle : obstacles) {
        const Vec2 overlap = glm::min(body.max, obstacle.max) - glm::max(body.min, obstacle.min);
        if (overlap.x > 0 && overlap.y > 0) area += overlap.x * overlap.y;
    }
    return area;
}

/// A line's board, or the board of the next line and of its building permit.
bool IsBoard(const Node& node) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step->Peek<FloorUI>() || step->Peek<FactoryUI>()) return true;
    }
    return false;
}

/// Where the pictures and texts below a node are drawn, in the interface's world space; none when off screen.
std::optional<Rect> DrawnArea(const Node& top) {
    std::optional<Rect> area;
    const auto add = [&area](const Node& part) {
        if (!part.ActiveInTree()) return;
        const std::optional<Rect> box = Interface::ScreenRect(part);
        if (!box) return;
        area = area ? Rect{glm::min(area->min, box->min), glm::max(area->max, box->max)} : *box;
    };
    for (const auto& image : top.FindAllBelow<Image>()) add(image->node());
    for (const auto& label : top.FindAllBelow<Label>()) add(label->node());
    if (!area || area->max.y < 0 || area->min.y > Screen::Size().y) return std::nullopt;
    return Rect{Vec2(Interface::ScreenToWorld(area->min)), Vec2(Interface::ScreenToWorld(area->max))};
}

std::string_view ModelName(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AutoCollect: return "Bonus_1";
        case FlyRewardType::Boost: return "Bonus_2";
        default: return "Bonus_3";
    }
}

}  // namespace

void FlyRewardProxy::Init() {
    btnReward = Get<Button>("Button");
    rewardModelList = At("Button/fly").Children();
    SetActive(false);
    repePos = posList.front();
    for (const std::string_view path : Words(clearOf)) columns.emplace_back(At(path));
    Util::AddListener(*btnReward, this, &FlyRewardProxy::OnRewardClick);
}

void FlyRewardProxy::Show() {
    const Offer offer = BattleMgr::Instance().state == BattleState::MergeGame ? MergeOffer() : MainGameOffer();
    if (offer.income <= 0) return;
    inFly = true;
    curRewardType = offer.types[Random::Range(0, static_cast<int>(offer.types.size()))];
    reward = curRewardType == FlyRewardType::Coin ? offer.cash : 0;

    for (const Handle<Node>& model : rewardModelList) model->SetActive(model->name == ModelName(curRewardType));
    SetActive(true);
    body = Body();
    Reset();
}

void FlyRewardProxy::Recycle() {
    inFly = false;
    isRecycle = true;
    StopAnim();
    RecycleMove();
}

void FlyRewardProxy::OnFrame() {
    if (isRecycle) return;
    if (Clock::Time() - startTime >= REWARD_DISAPPEAR_TIME) return Recycle();
    // The factory can be scrolled, or can move to a new line, under a resting bubble: it then moves off what slid
    // beneath it.
    if (moveTW.Running() || repeTW.Running()) return;
    const Vec3 here = node().Position();
    const std::vector<Rect> obstacles = Obstacles();
    const float covered = CoveredArea({Vec2(here) + body.min, Vec2(here) + body.max}, obstacles);
    if (covered == 0 || (here == unsettled && covered == unsettledCover)) return;
    if (const Vec3 clear = RestingPlace(here, obstacles); glm::distance(clear, here) > settleDistance * DesignUnit()) {
        repeTW = Drift(clear, settleTime);
    } else {
        unsettled = here;
        unsettledCover = covered;
    }
}

void FlyRewardProxy::OnRewardClick() {
    inFly = false;
    StopAnim();
    SetActive(false);
    FlyRewardWindow::OpenWindow(curRewardType, reward);
}

void FlyRewardProxy::Reset() {
    StopAnim();  // the last bubble may still be on its way out
    RandomPos();
    isRecycle = false;
    node().SetPosition(spawnPos);
    startTime = Clock::Time();
    dir = 1;
    moveTW = Tween::Move(node(), RestingPlace(repePos, Obstacles()), edgeTime)
                 .SetEase(Ease::InOutQuad)
                 .OnComplete(this, [this] { RepeMove(); });
}

void FlyRewardProxy::RandomPos() {
    const Vec3 last = repePos;
    while (repePos == last) repePos = posList[Random::Range(0, static_cast<int>(posList.size()))];
}

void FlyRewardProxy::RepeMove() {
    repeTW.Kill();  // it may still be moving off a board
    RandomPos();
    dir = -dir;
    repeTW = Drift(RestingPlace(OnSide(repePos), Obstacles()), ANIM_TIME);
    coDelay = Invoke(hoverPeriod, [this] { RepeMove(); });
}

void FlyRewardProxy::RecycleMove() {
    repeTW = Drift(OnSide(spawnPos), edgeTime).OnComplete(this, [this] { SetActive(false); });
}

Vec3 FlyRewardProxy::OnSide(Vec3 point) const {
    point.x *= static_cast<float>(dir);
    return point;
}

Vec3 FlyRewardProxy::RestingPlace(Vec3 wanted, const std::vector<Rect>& obstacles) const {
    const float unit = DesignUnit();
    // The places that its node may take.
    const Vec2 half(Interface::CanvasSize().x * unit / 2 - edgeMargin * unit, Interface::worldHeight / 2);
    const Vec2 low = Vec2(offsetPos) - half + Vec2(0, dockHeight * unit) - body.min;
    const Vec2 high = Vec2(offsetPos) + half - Vec2(0, topBarHeight * unit) - body.max;
    const Vec2 from = glm::min(low, high), to = glm::max(low, high);
    const auto covered = [&](Vec2 at) { return CoveredArea({at + body.min, at + body.max}, obstacles); };

    Vec2 best = glm::clamp(Vec2(wanted), from, to);
    float leastCovered = covered(best);
    if (leastCovered == 0) return {best, wanted.z};
    float nearest = glm::distance(best, Vec2(wanted));
    const float step = searchStep * unit;
    for (float x = from.x; x <= to.x; x += step) {
        for (float y = from.y; y <= to.y; y += step) {
            const Vec2 place(x, y);
            const float cover = covered(place), distance = glm::distance(place, Vec2(wanted));
            if (cover < leastCovered || (cover == leastCovered && distance < nearest)) {
                best = place;
                leastCovered = cover;
                nearest = distance;
            }
        }
    }
    return {best, wanted.z};
}

std::vector<Rect> FlyRewardProxy::Obstacles() const {
    const float unit = DesignUnit();
    std::vector<Rect> obstacles;
    for (const Handle<Node>& column : columns) {
        if (!column->ActiveInTree()) continue;
        for (const Handle<Node>& item : column->Children()) {
            if (!item->ActiveSelf() || item->Size().y <= 0) continue;
            const auto corners = Interface::WorldCorners(*item);
            obstacles.push_back(Grown({Vec2(corners[0]), Vec2(corners[2])}, columnMargin * unit));
        }
    }
    for (const Canvas* canvas : Canvas::Active()) {
        if (!canvas->node().ActiveInTree() || !IsBoard(canvas->node())) continue;
        if (const std::optional<Rect> area = DrawnArea(canvas->node())) {
            obstacles.push_back(Grown(*area, boardMargin * unit));
        }
    }
    return obstacles;
}

Rect FlyRewardProxy::Body() const {
    // Measured about the button as it bobs. A part that its own animation turns, as a wing flaps, is measured by the
    // circle that it sweeps about its pivot.
    const Vec2 middle(btnReward->node().Position());
    Rect extent{Vec2(0), Vec2(0)};
    const auto spread = [&](const auto& self, const Node& part) -> void {
        const auto corners = Interface::WorldCorners(part);
        if (&part == &btnReward->node() || !part.Peek<Animator>()) {
            for (const Vec3& corner : corners) {
                extent = {glm::min(extent.min, Vec2(corner) - middle), glm::max(extent.max, Vec2(corner) - middle)};
            }
        } else {
            const Vec2 pivot = Vec2(part.Position()) - middle;
            float reach = 0;
            for (const Vec3& corner : corners) reach = std::max(reach, glm::distance(Vec2(corner) - middle, pivot));
            extent = {glm::min(extent.min, pivot - reach), glm::max(extent.max, pivot + reach)};
        }
        for (const Handle<Node>& child : part.Children()) {
            if (child->ActiveSelf()) self(self, *child);
        }
    };
    spread(spread, btnReward->node());
    extent.max.y += bobHeight * DesignUnit();
    return extent;
}

Tween FlyRewardProxy::Drift(Vec3 point, float seconds) {
    return Tween::MoveAlong(node(), GetMovePath(node().Position(), point, pathPoints), seconds, PathType::CatmullRom)
        .SetEase(Ease::InOutQuad);
}

std::vector<Vec3> FlyRewardProxy::GetMovePath(Vec3 start, Vec3 end, int n) {
    const float stride = (end.x - start.x) / static_cast<float>(n);
    std::vector<Vec3> path{{start.x, start.y * sag, start.z}};
    for (int i = 1; i < n; ++i) {
        const float wave = i % 2 == 1 ? Random::Range(minWave, maxWave) : Random::Range(-maxWave, -minWave);
        path.emplace_back(path.back().x + stride, start.y * sag + wave, Interface::worldZ);
    }
    path.back() = end;
    return path;
}

void FlyRewardProxy::StopAnim() {
    KillAnim();
    coDelay.Stop();
}

void FlyRewardProxy::KillAnim() {
    moveTW.Kill();
    repeTW.Kill();
}
