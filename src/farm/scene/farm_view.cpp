/*
 * Runs the farm's scene: it sets up pens, farmers, decorations and the pile of takings, moves the
 * camera and keeps the boards readable. Init fills the lists that the other methods walk. Each
 * frame the camera glides towards targetPos, which dragging, CameraLookAt and ClearBoardsOfWindow
 * all write, so that they hand over without a jump. The pile's sums grow through AddReward and are
 * paid out by Collect, and RefreshRewardModel redraws them after either. Offer panels and mini
 * games are made on demand and kept for reuse.
 */
#include "farm/scene/farm_view.h"

#include <algorithm>
#include <limits>

#include "economy/currency_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "engine/core/enum_names.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm/model/farm_info.h"
#include "farm/pick_any.h"
#include "farm/scene/farm_ai_ctrl.h"
#include "farm/tasks/base_mini_game_ctrl.h"
#include "farm/windows/farm_mini_game_window.h"
#include "farm/windows/farm_window.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"
#include "windows/hud/top_data_window.h"

namespace {

constexpr Vec3 minPos{10, 0, -60}, maxPos{45, 0, -25};
constexpr float panPerScreen = 15;                          // units for a drag across the whole screen
constexpr float panAngle = 45;                              // undoes the camera's yaw
constexpr float narrowestView = 0.54f, widestView = 0.62f;  // width over height
constexpr float smoothTime = 0.2f, lookAtTime = 0.25f;
constexpr float boardFadeTime = 0.15f;     // seconds
constexpr float clearingStep = 0.5f;       // scene units between the camera places that are tried
constexpr float sideRoom = 12;             // design units between a board and the side of the screen
constexpr float lostBoardWeight = 1.5f;    // scene units of camera travel that one more board out of sight is worth
constexpr std::size_t hudWindowCount = 3;  // the main window, the top bar and the farm's own

constexpr Vec3 miniGamePosition{0, 100, 0};
constexpr int maxFlyingIcons = 10;
constexpr int leastDiamondTilt = 40, mostDiamondTilt = 89;

Vec3 WithinBounds(Vec3 position) {
    // Height is left as it is; an x of 50 becomes 45 and a z of -70 becomes -60.
    return {std::clamp(position.x, minPos.x, maxPos.x), position.y, std::clamp(position.z, minPos.z, maxPos.z)};
}

/// A wide screen sees less of the lane rather than more to its sides, where two more pens would have to be drawn.
/// A tall one sees more of it, so that the boards on both sides stay in view.
void FitToScreen(Camera& camera) {
    // An aspect of 0.45 gives 0.54 / 0.45 = 1.2 and a taller view; 0.75 gives about 0.83 and a
    // lower one; between the two limits the factor is 1. The tangent of the half angle is scaled
    // because the visible height is proportional to it, not to the angle. The factor applies to
    // the current field of view, so a second call on the same camera would zoom again.
    const float zoom = std::clamp(Screen::Aspect(), narrowestView, widestView) / Screen::Aspect();
    camera.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(camera.fieldOfView / 2)) * zoom));
}

/// The world boards of the farm that take presses: the buy, upgrade and takings plates.
std::vector<Handle<Node>> Boards(const Node& scene) {
    std::vector<Handle<Node>> boards;
    for (const Handle<Canvas>& canvas : scene.FindAllBelow<Canvas>()) {
        Node& board = canvas->node();
        if (canvas->GetMode() == Canvas::Mode::World && board.ActiveInTree() && board.FindBelow<Button>())
            boards.emplace_back(board);
    }
    return boards;
}

/// All that a board draws, on screen, or nothing when it draws nothing.
std::optional<Rect> Drawn(const Node& board) {
    std::optional<Rect> drawn;
    for (const Handle<Graphic>& part : board.FindAllBelow<Graphic>()) {
        if (!part->node().ActiveInTree()) continue;
        if (const std::optional<Rect> box = Interface::ScreenRect(part->node()))
            drawn = drawn ? Rect{glm::min(drawn->min, box->min), glm::max(drawn->max, box->max)} : *box;
    }
    return drawn;
}

bool Overlap(const Rect& one, const Rect& other) {
    // The comparisons are strict, so two boards that merely share an edge do not overlap.
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

Vec3 RandomTilt() {
    const int turn = Random::Range(0, 360);
    const int tilt = Random::RangeInclusive(leastDiamondTilt, mostDiamondTilt);
    return {0, turn, ToolMgr::RangeTrueOrFalse() ? tilt : -tilt};
}

}  // namespace

void FarmView::Init(FarmInfo& info) {
    // The steps below read farmInfo, so it is set first. The pile comes after the animals because
    // its models are counted by the number of animal views.
    farmInfo = &info;
    farmSceneTr = At("FarmBuild/Scene");
    m_camera = farmSceneTr->Get<Camera>("FarmCamera");
    FitToScreen(*m_camera);
    targetPos = m_camera->node().Position();
    InitBuildings();
    InitAnimals();
    InitFarmers();
    InitDecorations();
    InitPile();
}

void FarmView::InitBuildings() {
    const auto models = farm::Named(farmSceneTr->At("building").Children(), "building");
    const auto panels = farmSceneTr->At("BuildUI").Children();
    const auto& executives = CEOMgr::Instance().infoList;
    for (std::size_t i = 0; i < models.size(); ++i) {
        // A building beyond the end of the panels gets a null panel, and one beyond the executives
        // gets no data.
        FarmBuildingView& building = buildingList.emplace_back(*models[i], i < panels.size() ? panels[i] : nullptr);
        if (i < executives.size()) building.SetData(executives[i].get());
    }
}

void FarmView::InitAnimals() {
    animalViewList.emplace_back(*this, AnimalType::Chicken, farmSceneTr->At("chicken"));
    animalViewList.emplace_back(*this, AnimalType::Cow, farmSceneTr->At("cow"));
    animalViewList.emplace_back(*this, AnimalType::Sheep, farmSceneTr->At("sheep"));
    for (FarmAnimalView& view : animalViewList) {
        view.SetUI(farmSceneTr->At("AnimalUI").At(EnumName(view.type)));
        // A pen without an info keeps its view, which still counts in the size of animalViewList.
        if (FarmAnimalInfo* pen = farmInfo->GetAnimalInfo(view.type)) view.SetData(*pen);
    }
}

void FarmView::InitFarmers() {
    aiCtrl = At("FarmAI").GetOrAdd<FarmAICtrl>();
    aiCtrl->Init(*this);
    const Node& characters = At("FarmBuild/char");
    // The index of the child picks the info, so reordering the nodes under char would give the
    // farmers each other's data.
    for (int i = 0; i < characters.ChildCount(); ++i) aiCtrl->AddCharAI(characters.Child(i), farmInfo->GetAIInfo(i));
    aiCtrl->Refresh();
}

void FarmView::InitDecorations() {
    // The template has to be ready before the first view is made, since a view's constructor may
    // already ask for an offer panel and so clone it.
    DecorationLockUITemplate = farmSceneTr->At("Lock");
    DecorationLockUITemplate->SetActive(false);

    int showLv = 0;
    for (const auto& piece : farm::Named(farmSceneTr->At("farmGround/road").Children(), "farmRoad"))
        decorationViewList.emplace_back(*this, FarmDecorationType::Road, *piece, ++showLv);

    const auto add = [this](FarmDecorationType type, std::string_view path) {
        decorationViewList.emplace_back(*this, type, farmSceneTr->At(path), 1);
    };
    add(FarmDecorationType::House_1, "building/farm-house");
    add(FarmDecorationType::Pumpkin, "farmGround/scene/Item_01");
    add(FarmDecorationType::Haystack, "farmGround/scene/Item_02");
    add(FarmDecorationType::Flower, "farmGround/scene/Item_03");
}

void FarmView::InitPile() {
    salePoint = At("SalePoint");
    const Node& pile = farmSceneTr->At("Collect");
    btnCollect = pile.Get<Button>("collectUI/Canvas/btnCollect");
    Util::AddListener(*btnCollect, this, &FarmView::OnCollectClick);
    txtRewardCash = btnCollect->Get<Label>("txtCash");
    txtRewardDiamond = btnCollect->Get<Label>("txtDiamond");
    cashModelList = pile.At("Cash").Children();
    diamondModeList = pile.At("Diamond").Children();

    rewardCash = farmInfo->rewardCash.Value();
    rewardDiamond = farmInfo->rewardDiamond.Value();
    RefreshRewardModel(true);
}

void FarmView::OnFrame() {
    // While a look-at tween runs, panning is held back, or both would write the camera's position
    // in the same frame.
    if (WindowMgr::OpenList().size() <= hudWindowCount && farmSceneTr->ActiveSelf() && !tweenerCamera) {
        PanCamera();
    } else {
        dragging = false;  // a press that began on a window must not throw the camera about when that closes
    }
    for (FarmAnimalView& view : animalViewList) view.m_Update();
    // The window must be open by now, as the areas to keep clear are asked of it. The flag makes
    // this happen once per showing and leaves the camera to the player afterwards.
    if (clearOnOpen && farmSceneTr->ActiveInTree() && WindowMgr::IsOpen<FarmWindow>()) {
        clearOnOpen = false;
        ClearBoardsOfWindow();
    }
    HideBoardsBehindTopBar();
}

void FarmView::HideBoardsBehindTopBar() {
    if (!farmSceneTr->ActiveInTree()) return;
    const float barEdge = TopDataWindow::LowerEdge();
    const float step = Clock::RealDelta() / boardFadeTime;
    for (const Handle<Node>& board : Boards(*farmSceneTr)) {
        const std::optional<Rect> drawn = Drawn(*board);
        // Screen heights grow upwards, so a board reaches behind the bar when its top lies above
        // the bar's lower edge.
        const bool behind = drawn && drawn->max.y > barEdge;
        auto& group = board->GetOrAdd<CanvasGroup>();
        // A frame of 0.015 s moves alpha by 0.1, so a full fade takes ten such frames. Alpha is
        // used rather than SetActive because Boards skips inactive nodes: a board switched off
        // here would not be found again to be switched back on.
        group.alpha = MoveTowards(group.alpha, behind ? 0.0f : 1.0f, step);
        group.blocksPresses = !behind;
    }
}

// Searches for the camera place nearest to the current goal from which the fewest boards are cut
// off or covered. The camera is really moved to each place tried, because the boards can be
// measured on screen only from there.
void FarmView::ClearBoardsOfWindow() {
    const Vec2 screen = Screen::Size();
    // Converts design units to screen units: on a screen twice the design width, 12 becomes 24.
    const float side = sideRoom * screen.x / Interface::designWidth;
    const float barEdge = TopDataWindow::LowerEdge();
    std::vector<Rect> covers = FarmWindow::Instance().Covers();
    covers.push_back({{0, TopDataWindow::LowerEdge(true)}, screen});
    const std::vector<Handle<Node>> boards = Boards(*farmSceneTr);
    // A board behind the top bar fades out, and one off the screen is not seen either: both are lost until the farm
    // is dragged. One that is seen must be clear of the window and wholly on the screen.
    const auto count = [&](int& lost) {
        int cut = 0;
        lost = 0;
        for (const Handle<Node>& board : boards) {
            const std::optional<Rect> drawn = Drawn(*board);
            if (!drawn) continue;
            if (drawn->max.y > barEdge || !Overlap(*drawn, {Vec2(0), screen})) {
                ++lost;
                continue;
            }
            const bool whole = drawn->min.x >= side && drawn->min.y >= 0 && drawn->max.x <= screen.x - side;
            if (!whole || std::ranges::any_of(covers, [&](const Rect& c) { return Overlap(*drawn, c); })) ++cut;
        }
        return cut;
    };

    Node& eye = m_camera->node();
    const Vec3 start = WithinBounds(targetPos);
    std::vector<Vec3> places;
    for (float x = minPos.x; x <= maxPos.x; x += clearingStep) {
        for (float z = minPos.z; z <= maxPos.z; z += clearingStep) places.emplace_back(x, start.y, z);
    }
    // The start is a candidate too. If nothing is cut there it costs nothing, and the search ends
    // at the first place farther off.
    places.push_back(start);
    std::ranges::stable_sort(places, {}, [&](const Vec3& place) { return glm::distance(place, start); });

    int lostAtStart = 0;
    eye.SetPosition(start);
    count(lostAtStart);
    Vec3 best = start;
    std::pair fewest{std::numeric_limits<int>::max(), 0.0f};
    for (const Vec3& place : places) {
        const float away = glm::distance(place, start);
        // The places come nearest first, and every later one is at least as far off as it lies.
        if (fewest.first == 0 && away > fewest.second) break;
        eye.SetPosition(place);
        int lost = 0;
        const int cut = count(lost);
        // Pairs compare the number of cut boards first and the travel second. With nothing cut in
        // either, a place 2 units off that loses no further board costs 2 and beats one 1 unit off
        // that loses one more, at 1 + 1.5 = 2.5. Without this charge, pushing boards out of sight
        // would be a cheap way to clear them. Losing fewer boards than at the start earns no
        // bonus.
        const std::pair cost{cut, away + lostBoardWeight * static_cast<float>(std::max(0, lost - lostAtStart))};
        if (cost < fewest) {
            fewest = cost;
            best = place;
        }
    }
    // The search leaves the camera at the last place tried, so it is put at the best one. The goal
    // and the velocity are reset with it, or the smoothing would pull it away again.
    targetPos = best;
    velocity = Vec3(0);
    eye.SetPosition(best);
}

void FarmView::PanCamera() {
    if (Input::Pressed()) {
        dragging = true;
        firstInputPos = Input::Position();
        lastPos = targetPos;
    }
    if (dragging && Input::Held()) {
        // The difference runs against the finger, so the ground seems to follow it: half the
        // screen's width gives 7.5 units. It is measured from the start of the press and added to
        // lastPos, so rounding does not build up from frame to frame.
        const Vec2 drag = (firstInputPos - Input::Position()) / Screen::Size() * panPerScreen;
        targetPos = WithinBounds(lastPos + ToolMgr::GetRotPos({drag.x, 0, drag.y}, Vec3(0), panAngle, true));
    }
    Node& eye = m_camera->node();
    // This runs without a press as well, which lets the camera glide on to its goal after the
    // release.
    eye.SetPosition(SmoothDamp(eye.Position(), targetPos, velocity, smoothTime, Clock::Delta()));
}

void FarmView::CameraLookAt(Vec3 point) {
    Node& eye = m_camera->node();
    // This is the length of the line of sight down to the point's height. An eye 20 above the
    // point with a pitch of 30 degrees is 20 / 0.5 = 40 away, and stepping back 40 along the view
    // keeps its height. The camera has to look downwards, as a pitch of 0 would divide by zero.
    // Near the edge the bounds win and the point ends up off centre.
    const float distance = (eye.Position().y - point.y) / std::sin(Radians(eye.LocalEuler().x));
    targetPos = WithinBounds(point - eye.Forward() * distance);
    velocity = Vec3(0);
    tweenerCamera.Kill();
    // Clearing the handle at the end is what lets OnFrame pan again.
    tweenerCamera = Tween::Move(eye, targetPos, lookAtTime).OnComplete(this, [this] { tweenerCamera = nullptr; });
}

void FarmView::Show(bool show) {
    farmSceneTr->SetActive(show);
    // Hiding also cancels a clearing that was still waiting for the window.
    clearOnOpen = show;
    if (!show) return;
    Refresh();
    aiCtrl->Reset();
}

void FarmView::ShowCamera(bool show) {
    m_camera->SetActive(show);
}

void FarmView::Refresh() {
    for (FarmBuildingView& view : buildingList) view.Refresh();
    for (FarmAnimalView& view : animalViewList) view.Refresh();
    for (FarmDecorationView& view : decorationViewList) view.Refresh(false);
}

void FarmView::AddReward(double cash, double diamond) {
    // Only the view's own sums grow here. Collect later books the same sums out of farmInfo, so
    // the two have to be kept in step.
    rewardCash += cash;
    rewardDiamond += diamond;
    RefreshRewardModel(false);
}

void FarmView::RefreshRewardModel(bool init) {
    // A farm that earns nothing yet gives "not a number" here, which shows no models.
    const auto cycles = static_cast<float>(rewardCash / farmInfo->GetTotalIncome());
    // One model stands for an average pen's share of a cycle: with 3 pens, a total income of 300
    // and 250 in cash, 250 / 300 * 3 = 2.5 shows two models.
    const float cashModels = cycles * static_cast<float>(animalViewList.size());
    for (std::size_t i = 0; i < cashModelList.size(); ++i)
        cashModelList[i]->SetActive(cashModels >= static_cast<float>(i + 1));

    for (std::size_t i = 0; i < diamondModeList.size(); ++i) {
        Node& model = *diamondModeList[i];
        const bool show = rewardDiamond >= static_cast<double>(i + 1);
        // A model gets a new tilt only as it appears, so those already lying in the pile do not
        // twitch when more is added.
        if (init || (show && !model.ActiveSelf())) model.SetLocalEuler(RandomTilt());
        model.SetActive(show);
    }
    txtRewardCash->SetText(AcNumMgr::ACNum(rewardCash));
    txtRewardDiamond->SetText(AcNumMgr::ACNum(rewardDiamond));
    btnCollect->SetActive(rewardCash > 0);
}

void FarmView::Collect() {
    CurrencyMgr::Instance().AddCoin(rewardCash);
    CurrencyMgr::Instance().AddDiamond(rewardDiamond);
    farmInfo->AddReward(-rewardCash, -rewardDiamond);

    const Vec3 start = farm::FlyStart(btnCollect->node().Position(), *m_camera);
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, start, maxFlyingIcons);
    if (rewardDiamond > 0) {
        // The icons are a token of the amount: 0.4 diamonds fly as 1 icon, 3.7 as 3 and 25 as 10.
        const auto count = static_cast<int>(std::clamp<double>(rewardDiamond, 1, maxFlyingIcons));
        Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, start, count);
    }
    // The sums are cleared last, since the payment, the booking and the icon count above all read
    // them.
    rewardCash = rewardDiamond = 0;
    RefreshRewardModel(false);
}

FarmAnimalView* FarmView::GetCanUseAnimalView() {
    return PickAny(animalViewList, [](const FarmAnimalView& view) { return view.CanUse(); });
}

FarmAnimalView* FarmView::GetAnimalView(const FarmAnimalInfo* animalInfo) {
    const auto found = std::ranges::find(animalViewList, animalInfo, &FarmAnimalView::animalInfo);
    return found == animalViewList.end() ? nullptr : &*found;
}

void FarmView::OpenMiniGame(AnimalType type) {
    const Handle<BaseMiniGameCtrl> game = GetMiniGame(type);
    // Without a game the open windows stay as they are.
    if (!game) return;
    game->Ready(*this);
    WindowMgr::CloseWindow<FarmWindow>();
    WindowMgr::CloseWindow<TopDataWindow>();
    FarmMiniGameWindow::OpenWindow(*game);
}

Handle<BaseMiniGameCtrl> FarmView::GetMiniGame(AnimalType type) {
    // The reference points into the dictionary, so a game made below is kept for the next call. If
    // the pool yields nothing the entry stays empty and the next call tries again.
    Handle<BaseMiniGameCtrl>& game = miniGameDic[type];
    if (game) return game;
    const Handle<Node> made = ObjectPool::Get("Farm", "Game_" + EnumName(type), *node().Parent(), false);
    if (!made) return {};
    made->SetLocalPosition(miniGamePosition);
    game = made->Get<BaseMiniGameCtrl>();
    game->Init(type);
    return game;
}

FarmDecorationLockUI& FarmView::GetDecorationLockUI() {
    if (lockUIList.empty())
        return allLockUIs.emplace_back(Scene::Clone(*DecorationLockUITemplate, *DecorationLockUITemplate->Parent()));
    FarmDecorationLockUI& lockUI = *lockUIList.front();
    lockUIList.pop_front();
    return lockUI;
}

void FarmView::RecycleDecorationLockUI(FarmDecorationLockUI& lockUI) {
    // Detaching the view first hides the panel and makes a late click on it do nothing while it
    // waits for reuse.
    lockUI.SetView(nullptr);
    lockUIList.push_back(&lockUI);
}
