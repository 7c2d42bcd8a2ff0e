#include "factory_scene/camera_ctrl.h"

#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "factory_scene/camera_framing.h"
#include "factory_scene/factory_ctrl.h"
#include "framework/core/send.h"
#include "framework/ui/window_mgr.h"
#include "framework/widgets/ray_button_proxy.h"
#include "windows/hud/main_window.h"

namespace {

constexpr float dragRange = 15;     // scene units for a drag over the screen's height
constexpr float tapSlack = 0.025f;  // the share of the screen's height that a tap may wander
constexpr float wheelStep = 1.2f;   // scene units a notch
constexpr float secondsPerFloor = 0.2f, longestMove = 1;
constexpr float rayLength = 50;
constexpr std::size_t hudWindowCount = 2;

float FieldOfView(float aspect) {
    return aspect > 0.7f ? 30.f : aspect > 0.5f ? 35.f : 40.f;
}

/// Where the ground view stands for a screen of this shape, from the camera of the scene: further up the tower, and
/// nearer along its line of sight, in scene units. Each field of view frames the boards differently: on a phone of 16:9
/// the board that the top of the view cuts would lie half under the coin bar, a line's or, with four lines open, the
/// price of the next one, whose title then lies wholly behind the bar. On a tablet the boards stand closer than
/// the coin bar is high, so the top one is only kept from being cut by its edge, and from nearer they stand larger.
/// Where the camera goes by itself, it stops where no bar cuts a board (`BoardFrames`).
struct GroundView {
    float rise;
    float closer;
};

GroundView GroundViewFor(float aspect) {
    if (aspect > 0.7f) return {0.95f, 0.4f};
    if (aspect > 0.5f) return {1.1f, 0.f};
    return {0.f, 0.f};
}

}  // namespace

void CameraCtrl::Init() {
    isInit = true;
    m_camera = Get<Camera>();
    m_light = Get<Light>("Directional Light");
    m_camera->fieldOfView = FieldOfView(Screen::Aspect());
    const GroundView view = GroundViewFor(Screen::Aspect());
    node().SetPosition(node().Position() + node().Forward() * view.closer + Vec3(0, 0, view.rise));
    defaultPos = targetPos = node().Position();
    GetHighest();
    InitMsg();
    framesStart = true;
}

void CameraCtrl::InitMsg() {
    Listen<SendType::FactoryChange>(&CameraCtrl::FactoryChange);
    Listen<SendType::FloorUnlock>(&CameraCtrl::GetHighest);
    Listen<SendType::CameraToLastLockFloor>(&CameraCtrl::CameraToLastLockFloor);
    Listen<SendType::ShowFarm>(&CameraCtrl::ShowFarm);
    Listen<SendType::MGStart>(&CameraCtrl::MiniGameStart);
    Listen<SendType::CBStart>(&CameraCtrl::MiniGameStart);
    Listen<SendType::MiniGameStart>(&CameraCtrl::MiniGameStart);
}

void CameraCtrl::ClearMsg() {
    StopListening();
}

void CameraCtrl::FactoryChange() {
    tweener.Kill();
    targetPos = lastPos = defaultPos;
    node().SetPosition(defaultPos);
    topViewLines = -1;
    GetHighest();
    EndMove();  // a floor that has just been bought may be waiting to be revealed
}

void CameraCtrl::CameraToLastLockFloor() {
    if (const FactoryInfo* info = FactoryMgr::Instance().GetCurInfo()) {
        const int open = info->CountOpenFloors();
        targetPos.z = Framed(GetFloorHeight(open), open, true);
    }
    MoveToTarget();
}

void CameraCtrl::ShowFarm(bool show) {
    ShowCamera(!show, true);
    inFarm = show;
}

void CameraCtrl::MiniGameStart(bool entering) {
    if (!inFarm) ShowCamera(!entering, true);
}

void CameraCtrl::GetHighest() {
    const FactoryInfo* info = FactoryMgr::Instance().GetCurInfo();
    if (!info) return;
    const int open = info->CountOpenFloors();
    highest = GetFloorHeight(open);
    if (topViewLines == open) highest = std::max(highest, topView);
}

float CameraCtrl::GetFloorHeight(int index) const {
    return defaultPos.z + tower::SlotPosition(index).z;
}

void CameraCtrl::SetCameraToFloor(int floorID, std::function<void()> action) {
    const int slot = tower::Slot(floorID);
    const FactoryInfo* info = FactoryMgr::Instance().GetCurInfo();
    targetPos.z = Framed(GetFloorHeight(slot), slot, info && info->CountOpenFloors() == slot);
    MoveToTarget(std::move(action));
}

float CameraCtrl::Framed(float wanted, int slot, bool top) {
    const FactoryInfo* info = FactoryMgr::Instance().GetCurInfo();
    const Handle<FactoryView> view = FactoryCtrl::Instance().FindCurView();
    if (!info || !view || !m_camera) return wanted;
    const int open = info->CountOpenFloors();
    const std::optional<BoardFrames> frames = BoardFrames::Of(*view, open);
    if (!frames) return wanted;
    const float z = frames->Frame(*m_camera, defaultPos.z, GetFloorHeight(open) + perFloorHeight, wanted, slot);
    if (top) {
        topView = z;
        topViewLines = open;
        highest = std::max(GetFloorHeight(open), z);
    }
    return z;
}

void CameraCtrl::FrameStart() {
    const FactoryInfo* info = FactoryMgr::Instance().GetCurInfo();
    if (!info || !WindowMgr::IsOpen<MainWindow>() || !FactoryCtrl::Instance().FindCurView()) return;
    framesStart = false;
    targetPos.z = Framed(defaultPos.z, info->CountOpenFloors(), false);
    lastPos = targetPos;
    node().SetPosition(targetPos);
}

void CameraCtrl::MoveToTarget(std::function<void()> action) {
    Tween(tweener).Complete();
    const float floors = std::abs(targetPos.z - node().Position().z) / perFloorHeight;
    const float seconds = std::clamp(floors * secondsPerFloor, secondsPerFloor, longestMove);
    arrivalAction = std::move(action);
    tweener = Tween::Move(node(), targetPos, seconds).OnComplete(this, [this] { EndMove(); });
}

void CameraCtrl::EndMove() {
    tweener = nullptr;
    if (const auto action = std::exchange(arrivalAction, nullptr)) action();
}

void CameraCtrl::ShowCamera(bool show, bool setLight) {
    m_camera = TryGet<Camera>();
    if (!m_camera) return Log::Error("m_camera is not find");
    m_camera->SetEnabled(show);
    if (setLight && m_light) m_light->SetEnabled(show);
}

bool CameraCtrl::CanCtrl() const {
    return m_camera && m_camera->Enabled() && WindowMgr::OpenList().size() <= hudWindowCount;
}

void CameraCtrl::OnFrame() {
    if (Input::Pressed()) dragged = false;
    if (framesStart && !tweener) FrameStart();
    if (!isInit || !CanCtrl() || tweener) {
        pressed = false;
        return;
    }
    FollowPointer();
    node().SetPosition(targetPos);
}

void CameraCtrl::FollowPointer() {
    if (Input::Pressed()) {
        pressed = true;
        firstInputPos = Input::Position();
        lastPos = targetPos;
        clickRayBtn = GetRayButton();
    }
    if (Input::Held() && pressed) {
        const float share = (Input::Position().y - firstInputPos.y) / Screen::Size().y;
        dragged = dragged || std::abs(share) > tapSlack;
        ScrollTo(lastPos.z - share * dragRange);
    } else if (Input::Wheel() != 0) {
        ScrollTo(targetPos.z + Input::Wheel() * wheelStep);
    }
    if (Input::Released() && clickRayBtn) {
        const Handle<RayButtonProxy> button = std::exchange(clickRayBtn, nullptr);
        if (GetRayButton() == button) button->OnClick();
    }
}

void CameraCtrl::ScrollTo(float z) {
    targetPos.z = std::clamp(z, defaultPos.z, std::max(highest, defaultPos.z));
}

Handle<RayButtonProxy> CameraCtrl::GetRayButton() const {
    const auto hit = Physics::Raycast(m_camera->ScreenRay(Input::Position()), rayLength, Layers::Mask("Ray"));
    if (!hit) return {};
    if (auto button = hit->node->TryGet<RayButtonProxy>()) return button;
    if (hit->node->tag == "Product") RandomEggMgr::Instance().ClearRandomEgg();
    return {};
}
