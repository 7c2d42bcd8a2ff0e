#include "factory_scene/effects/fly_reward_proxy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "events/merge/merge_game_mgr.h"
#include "factory_scene/boards/factory_ui.h"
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
constexpr float boardMargin = 24;      // design units above and below the lock board, for a finger that aims at it
constexpr float topBarHeight = 110;    // design units
constexpr float dockHeight = 160;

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
    const float unit = Interface::worldHeight / Interface::CanvasSize().y;  // of the world, in design units
    if (const Vec3 clear = ClearOfColumns(ClearOfBoard(here)); glm::distance(clear, here) > settleDistance * unit) {
        repeTW = Drift(clear, settleTime);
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
    moveTW = Tween::Move(node(), ClearOfColumns(ClearOfBoard(OnScreen(repePos))), edgeTime)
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
    repeTW = Drift(ClearOfColumns(ClearOfBoard(OnScreen(OnSide(repePos)))), ANIM_TIME);
    coDelay = Invoke(hoverPeriod, [this] { RepeMove(); });
}

void FlyRewardProxy::RecycleMove() {
    repeTW = Drift(OnSide(spawnPos), edgeTime).OnComplete(this, [this] { SetActive(false); });
}

Vec3 FlyRewardProxy::OnSide(Vec3 point) const {
    point.x *= static_cast<float>(dir);
    return point;
}

Vec3 FlyRewardProxy::OnScreen(Vec3 point) const {
    const Vec2 canvas = Interface::CanvasSize();
    const float unit = Interface::worldHeight / canvas.y;  // of the world, in design units
    const float reach = canvas.x * unit / 2 - BubbleHalfSize().x - edgeMargin * unit;
    point.x = offsetPos.x + std::clamp(point.x - offsetPos.x, -std::max(reach, 0.f), std::max(reach, 0.f));
    return point;
}

Vec3 FlyRewardProxy::ClearOfColumns(Vec3 point) const {
    const Vec2 half = BubbleHalfSize();
    const float halfWidth = half.x, halfHeight = half.y;
    const float margin = columnMargin * Interface::worldHeight / Interface::CanvasSize().y;
    for (const Handle<Node>& column : columns) {
        if (!column->ActiveInTree()) continue;
        for (const Handle<Node>& item : column->Children()) {
            if (!item->ActiveSelf() || item->Size().y <= 0) continue;
            const auto corners = Interface::WorldCorners(*item);
            const float left = corners[0].x - margin, right = corners[2].x + margin;
            const float bottom = corners[0].y - margin, top = corners[1].y + margin;
            if (point.y + halfHeight <= bottom || point.y - halfHeight >= top) continue;
            if (point.x + halfWidth <= left || point.x - halfWidth >= right) continue;
            point.x = (left + right) / 2 < offsetPos.x ? right + halfWidth : left - halfWidth;
        }
    }
    return point;
}

std::optional<Rect> FlyRewardProxy::LockBoard() {
    // The board with the price of the next line, in the factory behind the window; none in the events.
    const Handle<FactoryUI> board = Scene::FindActive<FactoryUI>();
    if (!board) return std::nullopt;
    std::optional<Rect> area;
    const auto add = [&area](const Node& part) {
        if (!part.ActiveInTree()) return;
        const std::optional<Rect> box = Interface::ScreenRect(part);
        if (!box) return;
        area = area ? Rect{glm::min(area->min, box->min), glm::max(area->max, box->max)} : *box;
    };
    for (const auto& image : board->node().FindAllBelow<Image>()) add(image->node());
    for (const auto& label : board->node().FindAllBelow<Label>()) add(label->node());
    if (!area || area->max.y < 0 || area->min.y > Screen::Size().y) return std::nullopt;
    return Rect{Vec2(Interface::ScreenToWorld(area->min)), Vec2(Interface::ScreenToWorld(area->max))};
}

Vec3 FlyRewardProxy::ClearOfBoard(Vec3 point) const {
    const std::optional<Rect> board = LockBoard();
    if (!board) return point;
    const float unit = Interface::worldHeight / Interface::CanvasSize().y;  // of the world, in design units
    const float halfHeight = BubbleHalfSize().y;
    const float bottom = board->min.y - boardMargin * unit, top = board->max.y + boardMargin * unit;
    if (point.y + halfHeight <= bottom || point.y - halfHeight >= top) return point;
    // Where it stays between the top bar and the dock, whichever side of the board is nearer.
    const float highest = offsetPos.y + Interface::worldHeight / 2 - topBarHeight * unit - halfHeight;
    const float lowest = offsetPos.y - Interface::worldHeight / 2 + dockHeight * unit + halfHeight;
    const float above = top + halfHeight, below = bottom - halfHeight;
    const bool aboveFits = above <= highest, belowFits = below >= lowest;
    if (aboveFits && (!belowFits || above - point.y < point.y - below)) {
        point.y = above;
    } else if (belowFits) {
        point.y = below;
    }
    return point;
}

Vec2 FlyRewardProxy::BubbleHalfSize() const {
    // Its size with the wings, about its middle.
    const Vec3 middle = btnReward->node().Position();
    Vec2 half{0};
    const auto spread = [&](const auto& self, const Node& part) -> void {
        for (const Vec3& corner : Interface::WorldCorners(part)) {
            half = glm::max(half, glm::abs(Vec2(corner - middle)));
        }
        for (const Handle<Node>& child : part.Children()) {
            if (child->ActiveSelf()) self(self, *child);
        }
    };
    spread(spread, btnReward->node());
    return half;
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
