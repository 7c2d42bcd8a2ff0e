#pragma once

#include "windows/hud/panels/hud_panel.h"

class GuideFinger;

/// The buttons that appear one after another as the first factory grows, with their badges.
class FeatureButtons : public HudPanel {
public:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    /// Brings out the controls with the first income.
    void ShowBtn();
    void RefreshFeaturesBtn();
    void OnFloorUnlock();
    void OnShowFarm(bool show);
    void OnFarmBuildClick();

    void RefreshMissionTip();
    void RefreshAchievementTip();
    void RefreshFarmTip();

    Handle<Node> buttomButtonsParent;
    Handle<Button> btnCollect, btnFarmBuild, btnMission, btnSpin, btnShop, btnUpgrade, btnAchievement, btnWorld;
    Handle<Node> missionTip, achTip, farmBuildTip;
    Handle<GuideFinger> guide;
    bool hasIncome = false;
};
