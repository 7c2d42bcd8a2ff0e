/*
 * Turns one finger into either camera scrolling or carrying a chicken between floors. A press may
 * lift a chicken; while it is held the view scrolls near the screen edges, and on release the node
 * under the finger decides between merge, swap, move and sale. Input moves only targetPos, and
 * OnFrame eases the camera towards it. A drop that succeeds empties downFloor first, so the Reset
 * that ends the drag returns only a chicken that found no new place.
 */
#include "events/merge/scene/camera_view.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "events/merge/merge_game_mgr.h"
#include "events/merge/scene/factory_view.h"
#include "events/merge/scene/floor_view.h"
#include "events/merge/scene/merge_game_ctrl.h"
#include "events/shared/event_scene.h"
#include "events/windows/merge_game_guide_window.h"
#include "factory_scene/tower.h"
#include "framework/core/send.h"

namespace MergeGame {

namespace {

constexpr float smoothTime = 0.2f;
constexpr float dragMul = 15;               // scene units for a drag over the whole screen
constexpr float mergeDragOffset = 0.5f;     // the share of the screen in which a held chicken does not scroll
constexpr float mergeDragMoveSpeed = 0.5f;  // a frame
constexpr float mergeDragAnimalHeight = 2;
constexpr float offsetCameraDir = 0.5f;  // how deep a held chicken floats under an orthographic camera
constexpr float rayLength = 50;
constexpr float deleteScaleTime = 0.25f;
constexpr int saleIcons = 5;

// Narrower screens get a wider angle: 3:4 is 0.75 and gives 30 degrees, 9:16 is about 0.56 and
// gives 35, 9:20 is 0.45 and gives 40. A value exactly on a limit counts as the narrower class.
float FieldOfView(float aspect) {
    constexpr float tablet = 0.7f, phone = 0.5f;
    return aspect > tablet ? 30.f : aspect > phone ? 35.f : 40.f;
}

}  // namespace

void CameraView::Init() {
    m_camera = Get<Camera>();
    m_camera->fieldOfView = FieldOfView(Screen::Aspect());
    // Must be stored before CheckHighest, which adds the height of the open floors to it.
    defaultPos = targetPos = node().Position();
    CheckHighest();
    srDelete = At("Delete");
    srDelete->SetActive(false);
    // Kept because the hiding tween leaves the target at scale zero.
    defaultDeleteScale = srDelete->LocalScale();
}

void CameraView::OnFrame() {
    if (event_scene::IsCovered()) {
        Reset();
    } else {
        ReadInput();
    }
    node().SetPosition(SmoothDamp(node().Position(), targetPos, velocity, smoothTime, Clock::Delta()));
    // Comes after the camera step, so the chicken stays under a resting finger while the view
    // scrolls.
    if (curAnimal) MoveAnimal();
}

void CameraView::CheckHighest() {
    highest = defaultPos.z + tower::SlotPosition(MergeGameMgr::Instance().curFactoryInfo->OpenFloorCount()).z;
}

bool CameraView::ClosestLast() const {
    return highest - targetPos.z <= 2 * tower::floorHeight;
}

void CameraView::JumpToBottom() {
    targetPos = defaultPos;
    velocity = Vec3(0);
    node().SetPosition(defaultPos);
}

Vec3 CameraView::WorldToUI(Vec3 worldPos) const {
    return event_scene::WorldToUI(worldPos, *m_camera);
}

void CameraView::ReadInput() {
    if (Input::Pressed()) {
        // Ends a drag that never saw its release, before the new press is recorded.
        Reset();
        touching = true;
        firstInputPos = Input::Position();
        lastPos = targetPos;
        if (!Interface::IsPointerOverButton()) SelectAnimal();
    }
    // Reset clears this flag, so a finger that was down while the scene was covered does nothing
    // until it presses again.
    if (!touching) return;
    if (!Input::Held()) {
        if (downFloor && Input::Released()) DropAnimal();
        return Reset();
    }
    // Stands below the release check: the guide stops scrolling, but a chicken can still be
    // dropped.
    if (WindowMgr::IsOpen<MergeGameGuideWindow>()) return;
    if (downFloor) {
        ScrollAtEdge();
    } else {
        Scroll();
    }
}

void CameraView::Scroll() {
    const float dragged = (Input::Position().y - firstInputPos.y) / Screen::Size().y;
    // Measured from the press, not from the last frame. If the finger's y grows by a fifth of the
    // screen, the target ends 0.2 * 15 = 3 units below where it was at the press, within the
    // limits.
    targetPos.z = std::clamp(lastPos.z - dragMul * dragged, defaultPos.z, highest);
}

void CameraView::ScrollAtEdge() {
    // Runs from -1 at one edge to 1 at the other. At 90% of the height it is 0.8, which is 0.3
    // past the quiet zone and gives a step of 0.15 a frame; at 10% the step is -0.15.
    const float fromCentre = Input::Position().y / (Screen::Size().y / 2) - 1;
    const float depth = std::abs(fromCentre) - mergeDragOffset;
    if (depth <= 0) return;
    const float step = depth * Sign(fromCentre) * mergeDragMoveSpeed;
    targetPos.z = lastPos.z = std::clamp(lastPos.z + step, defaultPos.z, highest);
}

Handle<Node> CameraView::CheckRay() const {
    const auto hit = Physics::Raycast(m_camera->ScreenRay(Input::Position()), rayLength, Layers::Mask("Ray"));
    return hit ? hit->node : nullptr;
}

void CameraView::SelectAnimal() {
    const Handle<Node> hit = CheckRay();
    if (!hit || hit->tag != Animal_Tag) return;
    const Handle<FloorView> floor = MergeGameCtrl::Instance().curFactory->GetFloorView(*hit);
    // With nothing to lift, downFloor stays empty and the press scrolls instead.
    if (!floor || floor->floorInfo->AnimalID() == 0) return;
    downFloor = floor;
    curAnimal = floor->SelectAnimal(downCardID);
    if (curAnimal) animalPosY = curAnimal->Position().y;
    if (MergeGameMgr::Instance().CanDelete()) ShowDelete(true);
}

void CameraView::MoveAnimal() {
    if (m_camera->orthographic) {
        const Node& eye = m_camera->node();
        const Vec3 touch = m_camera->ScreenToWorld({Input::Position(), 0});
        const float depth = (touch.y - animalPosY) * offsetCameraDir / std::cos(Radians(eye.LocalEuler().x));
        return curAnimal->SetPosition(touch + eye.Forward() * depth);
    }
    const Ray ray = m_camera->ScreenRay(Input::Position());
    // Follows the ray to the plane at the carrying height. From height 12 with a direction.y of
    // -0.5 that is (2 - 12) / -0.5 = 20 along the ray. A level or rising ray never meets the plane
    // ahead, so the chicken stays where it was.
    if (ray.direction.y < 0) curAnimal->SetPosition(ray.At((mergeDragAnimalHeight - ray.origin.y) / ray.direction.y));
}

void CameraView::DropAnimal() {
    const Handle<Node> hit = CheckRay();
    if (!hit) return;
    if (hit->tag == Delete_Tag) return DeleteAnimal();
    const Handle<FloorView> upFloor = MergeGameCtrl::Instance().curFactory->GetFloorView(*hit);
    if (upFloor && upFloor != downFloor) MergeAnimal(*upFloor);
}

// Chicken 3 on another 3 leaves 0 behind and makes 4; 3 on 5 swaps them; 3 on an empty floor just
// moves. Two equal chickens at the highest id do neither, and Reset then takes the held one home.
void CameraView::MergeAnimal(FloorView& upFloor) {
    const int heldID = downCardID, targetID = upFloor.floorInfo->AnimalID();
    bool canChange = false;
    const bool merges = CanMerge(heldID, targetID, canChange);
    if (!merges && !canChange) return;

    // downFloor is emptied before the floors change, or Reset would put the old chicken back on
    // top of the result.
    std::exchange(downFloor, nullptr)->ChangeNewAnimal(merges ? 0 : targetID, false);
    upFloor.ChangeNewAnimal(merges ? heldID + 1 : heldID, merges);
    if (!merges) return;
    const MergeGameMgr& event = MergeGameMgr::Instance();
    event.curFactoryInfo->CheckNewAnimal(upFloor.floorInfo->floorID, event.GetAnimalLv(heldID + 1));
}

bool CameraView::CanMerge(int cardID, int oldCardID, bool& canChange) {
    canChange = cardID != oldCardID || oldCardID == 0;
    return !canChange && cardID < EventMgr::GetMaxID(EventMgr::curFactoryID);
}

void CameraView::DeleteAnimal() {
    FloorView& floor = *std::exchange(downFloor, nullptr);
    MergeGameMgr& event = MergeGameMgr::Instance();
    // The gain is read before the floor is emptied below.
    event.SetCoin(event.Coin() + floor.floorInfo->gain);
    Send::SendMsg<SendType::MGShowFlyCoin>(WorldToUI(srDelete->Position()), saleIcons);
    floor.ChangeNewAnimal(0, false);
}

void CameraView::Reset() {
    touching = false;
    // With nothing held there is nothing to undo, so OnDisable may call this even before Init.
    if (downCardID == 0) return;
    if (downFloor) downFloor->ResetCard(downCardID);
    downFloor = nullptr;
    downCardID = 0;
    curAnimal = nullptr;
    if (srDelete) ShowDelete(false);
}

void CameraView::ShowDelete(bool show) {
    // Stops the earlier show or hide, so that two tweens do not pull at the same scale.
    deleteTweener.Kill();
    srDelete->Get<Collider>().SetEnabled(show);  // a shrinking target must not buy the last chicken
    if (show) {
        srDelete->SetLocalScale(0);
        srDelete->SetActive(true);
    }
    deleteTweener = Tween::Scale(*srDelete, show ? defaultDeleteScale : Vec3(0), deleteScaleTime);
    deleteTweener.OnComplete(this, [this, show] { srDelete->SetActive(show); });
}

}  // namespace MergeGame
