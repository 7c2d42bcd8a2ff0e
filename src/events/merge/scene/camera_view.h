#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace MergeGame {

class FloorView;

/// The merge event's camera and its one finger: scrolls the floors, and carries chickens to merge, swap or sell them.
class CameraView : public Component {
public:
    static constexpr std::string_view Animal_Tag = "AnimalPoint", Delete_Tag = "Delete";

    void Init();
    void OnFrame() override;
    void OnDisable() override { Reset(); }

    /// Fits the scroll range to the open floors.
    void CheckHighest();
    /// Whether it is within two floors of the top.
    bool ClosestLast() const;
    void CameraToLastLockFloor() { targetPos.z = highest; }
    void JumpToBottom();
    Vec3 WorldToUI(Vec3 worldPos) const;

private:
    void ReadInput();
    void Scroll();
    void ScrollAtEdge();
    /// The floor or sell target under the finger.
    Handle<Node> CheckRay() const;
    void SelectAnimal();
    void MoveAnimal();
    void DropAnimal();
    void MergeAnimal(FloorView& upFloor);
    static bool CanMerge(int cardID, int oldCardID, bool& canChange);
    void DeleteAnimal();
    /// Ends the drag. A chicken that has not been given a new place goes back to its floor.
    void Reset();
    void ShowDelete(bool show);

    Handle<Camera> m_camera;
    Vec3 defaultPos{0}, targetPos{0}, lastPos{0}, velocity{0};
    float highest = 0;
    Vec2 firstInputPos{0};
    bool touching = false;  // the press began while input was allowed

    Handle<FloorView> downFloor;
    int downCardID = 0;
    Handle<Node> curAnimal;
    float animalPosY = 0;  // its height when it was picked up

    Handle<Node> srDelete;
    Vec3 defaultDeleteScale{1};
    Tween deleteTweener;
};

}  // namespace MergeGame
