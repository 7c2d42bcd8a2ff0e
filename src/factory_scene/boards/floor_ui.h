#pragma once

#include "economy/features_limit_mgr.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class ParticleSystem;
}
class FloorInfo;
class FloorView;

/// The board of an open floor: level, stars, income, the upgrade and prestige buttons, and the manager's slot.
class FloorUI : public Component {
public:
    void InitCtrl(FloorView& view);
    void OnEnable() override { RefreshUI(); }

    /// Whether the upgrade is affordable.
    void RefreshUI();
    void RefreshData();
    void RefreshMgrCard();

    void RefreshUpgradeFinger();
    void RefreshMgrCardFinger(bool show);
    void HideFinger();

    void OnUpgradeClick();
    void OnResetClick();
    void OnMgrCardClick();
    void OnAccClick();

private:
    void Bind();
    FloorInfo& Floor() const;
    bool CanBuyLevel() const;
    void ShowStar(int count) const;
    void SetFinger(Node& parent, Vec3 position, Vec3 angles);

    Handle<FloorView> floorView;
    bool hasInit = false;
    int curLv = 0;       // what the level text shows
    bool isMax = false;  // the price reads "Max"

    Handle<Label> txtLv, txtCost, txtIncome;
    Handle<Image> imgMedal, imgFill, imgBtn;
    Handle<Node> fillBG, starParent;
    std::vector<Handle<Node>> starList;
    Handle<Button> btnUpgrade, btnReset;
    Handle<ParticleSystem> psCoin;

    Handle<Button> btnMgrCard;
    Handle<Image> imgMgrCardUnactive, imgMgrCardIconBG;
    std::vector<Handle<Image>> mgrSkillIcons;

    FeaturesType curGuideType = FeaturesType::None;
    Handle<Node> guideFinger;
};
