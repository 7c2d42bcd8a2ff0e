#pragma once

#include "framework/ui/base_window_wrapper.h"

namespace engine {
class Trail;
}

enum class GuideTipType { Click = 0, Drag = 1 };

/// The tutorial's hand in either event. It takes no presses.
class MergeGameGuideWindow : public BaseWindowWrapper<MergeGameGuideWindow> {
public:
    /// Taps at a point of the interface's world space.
    static void OpenWindowClick(Vec3 pos, Vec3 euler);
    /// Drags between two points, in design units from the middle of the screen. An open window keeps its old way.
    static void OpenWindowDrag(Vec3 startPos, Vec3 targetPos);

private:
    static constexpr float dragTime = 1;  // seconds

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override { tweener.Kill(); }

    Handle<Node> dragTr, clickTr;
    Handle<Trail> trail;
    Vec3 startPos{0}, targetPos{0};
    GuideTipType tipType = GuideTipType::Click;
    Tween tweener;
};
