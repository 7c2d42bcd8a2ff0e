/*
 * Moves one finger node from button to button by making it a child of the button it points at.
 * `SetGuideFinger` and `HideGuideFinger` keep `curGuideType` in step with what is on screen.
 * Opening the window first hides the finger, then brings it back if the reborn guide is still at
 * `guideShown`.
 */
#include "windows/hud/guide_finger.h"

#include "economy/reborn_mgr.h"

namespace {

constexpr float reach = 50;  // from the middle of the button to the fingertip
constexpr float collectAngle = -145;
constexpr float farmAngle = 130;
constexpr int guidedCollects = 3;

}  // namespace

void GuideFinger::InitCtrl() {
    guideFinger = At("Root/BG/Click");
    guideFinger->SetActive(false);
}

void GuideFinger::OnPreOpen() {
    HideGuideFinger();
    RefreshRebornGuid();
}

void GuideFinger::InitMsg() {
    Listen<SendType::ShowRebornGuide>(&GuideFinger::RefreshRebornGuid);
}

void GuideFinger::SetGuideFinger(FeaturesType type) {
    if (type == FeaturesType::Collect) {
        PointAt("Root/BG/Buttons/BtnCollect", {0, reach, 0}, collectAngle);
        showCollectFlyCount = guidedCollects;
    } else {
        PointAt("Root/Top/LeftPanel/BtnFarmBuild", {reach, 0, 0}, farmAngle);
    }
    curGuideType = type;
}

void GuideFinger::HideGuideFinger() {
    curGuideType = FeaturesType::None;
    // Taken off the button, so that the finger no longer hangs on a node that others show and
    // hide.
    guideFinger->SetParent(At("Root"));
    guideFinger->SetActive(false);
}

void GuideFinger::RefreshRebornGuid() {
    if (RebornMgr::Instance().GuideID() == RebornMgr::guideShown) SetGuideFinger(FeaturesType::Farm);
}

void GuideFinger::PointAt(std::string_view buttonPath, Vec3 position, float angle) {
    guideFinger->SetParent(At(buttonPath));
    // Position, angle and scale are local to the new parent, so they are set after `SetParent` and
    // replace whatever the last button left.
    guideFinger->SetLocalPosition(position);
    guideFinger->SetLocalEuler({0, 0, angle});
    guideFinger->SetLocalScale(1.f);
    guideFinger->SetActive(true);
}
