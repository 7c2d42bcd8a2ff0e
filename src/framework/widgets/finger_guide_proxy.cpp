/*
 * Moves the hand by an angle on one circle, and after a full turn swaps to the mirrored circle and
 * the opposite direction. Each enabling starts over at the point where the circles touch.
 */
#include "framework/widgets/finger_guide_proxy.h"

#include "engine/render/effects/trail.h"

void FingerGuideProxy::Load(const Element& element) {
    element.Read("speed", speed);
    element.Read("radius", radius);
}

void FingerGuideProxy::OnCreate() {
    teachRT = At("hand");
    trailRenderer = TryGet<Trail>("hand/ControlTrail/InputProxy/trail");
}

void FingerGuideProxy::OnEnable() {
    teachRT->SetAnchoredPosition({0, 0});
    curAngle = 0;
    dir = -1;
    circleCenter = {-radius, 0};
}

void FingerGuideProxy::OnDisable() {
    if (trailRenderer) trailRenderer->Clear();
}

void FingerGuideProxy::OnFrame() {
    if (dir < 0 && curAngle <= -360) {
        SwitchCircle(-180);
    } else if (dir > 0 && curAngle >= 180) {
        SwitchCircle(0);
    }
    curAngle += speed * dir * Clock::Delta();
    const float angle = Radians(curAngle);
    teachRT->SetAnchoredPosition(circleCenter + radius * Vec2(std::cos(angle), std::sin(angle)));
}

// The start angle keeps the hand at the touching point. With a radius of 50 the left circle ends
// at -50 + 50 = 0, and the right one starts at -180 degrees, at 50 - 50 = 0.
void FingerGuideProxy::SwitchCircle(float startAngle) {
    curAngle = startAngle;
    circleCenter.x = -circleCenter.x;
    dir = -dir;
}
