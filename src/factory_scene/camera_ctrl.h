#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "factory_scene/tower.h"
#include "framework/core/scene_singleton.h"

namespace engine {
class Light;
}
class RayButtonProxy;

/// The factory's camera: it is dragged along the tower, moves itself to a floor, and takes taps on things in the scene.
class CameraCtrl : public SceneSingleton<CameraCtrl> {
public:
    void Init();
    void OnFrame() override;
    void OnDestroy() override { ClearMsg(); }

    /// Works out how far the open floors let the camera go.
    void GetHighest();
    float GetFloorHeight(int index) const;
    void MoveToTarget(std::function<void()> action = {});
    /// `action` runs on arrival, or when the move is cut short. The camera stands where the floor's board, and the next
    /// line's when it is the newest, lie whole between the bars, and no bar cuts another board.
    void SetCameraToFloor(int floorID, std::function<void()> action = {});
    /// Within two floors of the top.
    bool ClosestLast() const { return highest - targetPos.z <= 2 * perFloorHeight; }

    void ShowCamera(bool show, bool setLight);
    bool CanCtrl() const;
    /// The scene button under the pointer. A random egg found there is taken at once.
    Handle<RayButtonProxy> GetRayButton() const;
    /// The latest press has scrolled the tower. Boards travel with the finger, so its release is no tap on them.
    bool Dragged() const { return dragged; }

    Handle<Camera> m_camera;
    Vec3 defaultPos{0};
    Vec3 targetPos{0};
    float highest = 0;
    bool inFarm = false;

private:
    static constexpr float perFloorHeight = tower::floorHeight;

    void InitMsg();
    void ClearMsg();
    void FactoryChange();
    void CameraToLastLockFloor();
    void ShowFarm(bool show);
    void MiniGameStart(bool entering);

    /// The height nearest `wanted` from which line `slot` is seen whole and no board is cut by a bar.
    float Framed(float wanted, int slot, bool top);
    /// At a start the camera rises from the ground as far as it takes to show the newest line and the next one.
    void FrameStart();

    void FollowPointer();
    void ScrollTo(float z);
    void EndMove();

    Handle<Light> m_light;
    bool isInit = false;
    bool framesStart = false;  // the start's view waits for the factory and the HUD to stand
    float topView = 0;         // the view of the newest line, which may lie above its floor's height
    int topViewLines = -1;     // the lines open when it was worked out; -1 before that

    Vec3 lastPos{0};  // the target when the drag began
    Vec2 firstInputPos{0};
    bool pressed = false;  // the press began while the camera was free
    bool dragged = false;
    Handle<RayButtonProxy> clickRayBtn;

    Tween tweener;
    std::function<void()> arrivalAction;
};
