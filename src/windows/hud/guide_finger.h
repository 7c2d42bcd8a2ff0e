#pragma once

#include "economy/features_limit_mgr.h"
#include "windows/hud/panels/hud_panel.h"

/// The hand that points a newcomer to the collect button, and later to the farm for the first reborn.
class GuideFinger : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    /// `Collect` or `Farm`.
    void SetGuideFinger(FeaturesType type);
    void HideGuideFinger();

    FeaturesType curGuideType = FeaturesType::None;
    int showCollectFlyCount = 0;  // collect taps that still show where the coins go

private:
    void RefreshRebornGuid();
    void PointAt(std::string_view buttonPath, Vec3 position, float angle);

    Handle<Node> guideFinger;
};
