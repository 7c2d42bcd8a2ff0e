/*
 * Brings out the feature buttons as features open, keeps their badges up to date and opens the
 * window behind each button. Everything is refreshed on opening; after that, messages rerun just
 * the refresh they concern. Two conditions stack: `ShowBtn` holds back the whole bottom row until
 * there is income, while `RefreshFeaturesBtn` switches the single buttons by feature. The guide
 * finger is shared with `GuideFinger`, which must already be on this node when `InitCtrl` looks it
 * up.
 */
#include "windows/hud/feature_buttons.h"

#include "economy/achievements/achievement_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/reborn_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/model/farm_mgr.h"
#include "framework/config/json_mgr.h"
#include "windows/achievements/achievement_window.h"
#include "windows/hud/guide_finger.h"
#include "windows/hud/main_window.h"
#include "windows/hud/top_data_window.h"
#include "windows/missions/mission_window.h"
#include "windows/research/upgrade_window.h"
#include "windows/shop/shop_window.h"
#include "windows/spin/spin_window.h"

namespace {

// The badge needs a child named `Text` that carries a label. A count of 3 shows the badge with its
// number; 0 hides it.
void ShowCount(Node& badge, int count) {
    badge.SetActive(count > 0);
    badge.Get<Label>("Text").SetText(NumberText(count));
}

}  // namespace

void FeatureButtons::InitCtrl() {
    buttomButtonsParent = At("Root/BG/Buttons");
    btnCollect = buttomButtonsParent->Get<Button>("BtnCollect");
    btnShop = buttomButtonsParent->Get<Button>("BtnShop");
    btnMission = buttomButtonsParent->Get<Button>("BtnTask");
    btnUpgrade = buttomButtonsParent->Get<Button>("BtnUpgrade");
    btnAchievement = buttomButtonsParent->Get<Button>("BtnAchievement");
    btnFarmBuild = Get<Button>("Root/Top/LeftPanel/BtnFarmBuild");
    btnWorld = Get<Button>("Root/Top/LeftPanel/BtnWorld");
    btnSpin = Get<Button>("Root/Top/RightPanel/BtnSpin");

    missionTip = btnMission->At("tip");
    achTip = btnAchievement->At("tip");
    farmBuildTip = btnFarmBuild->At("UpgradeTip");
    guide = Get<GuideFinger>();
}

void FeatureButtons::OnPreOpen() {
    ShowBtn();
    RefreshMissionTip();
    RefreshFarmTip();
    RefreshAchievementTip();
    RefreshFeaturesBtn();
}

void FeatureButtons::InitMsg() {
    Wire(*btnFarmBuild, [this] { OnFarmBuildClick(); });
    Wire(*btnSpin, [] { WindowMgr::OpenWindow<SpinWindow>(); });
    Listen(*btnWorld, &MainWindow::OnWorldClick);
    Wire(*btnShop, [] { ShopWindow::OpenWindow(); });
    Wire(*btnMission, [] { WindowMgr::OpenWindow<MissionWindow>(); });
    Wire(*btnUpgrade, [] { WindowMgr::OpenWindow<UpgradeWindow>(); });
    Wire(*btnAchievement, [] { WindowMgr::OpenWindow<AchievementWindow>(); });

    // Unlocking a floor can bring the first income as well as open a feature, so its handler
    // repeats both checks.
    Listen<SendType::FloorUnlock>(&FeatureButtons::OnFloorUnlock);
    Listen<SendType::FeaturesRefresh>(&FeatureButtons::RefreshFeaturesBtn);
    Listen<SendType::MissionTip>(&FeatureButtons::RefreshMissionTip);
    Listen<SendType::DiamondChange>(&FeatureButtons::RefreshFarmTip);
    Listen<SendType::ShowFarm>(&FeatureButtons::OnShowFarm);
    Listen<SendType::AchievementCanComplete>(&FeatureButtons::RefreshAchievementTip);
    Listen<SendType::AchievementProfitChange>(&FeatureButtons::RefreshAchievementTip);
    Listen<SendType::WorldChange>(&FeatureButtons::RefreshAchievementTip);
}

void FeatureButtons::ShowBtn() {
    // `hasIncome` latches. Once it is true, later floor unlocks return here and leave the side
    // columns as `MainWindow` has set them, even if the income were to fall back to 0.
    if (hasIncome) return;
    hasIncome = FactoryMgr::Instance().secondIncome > 0;
    Get<MainWindow>().ShowTopPanel(hasIncome);
    buttomButtonsParent->SetActive(hasIncome);
}

void FeatureButtons::RefreshFeaturesBtn() {
    const FeaturesLimitMgr& features = FeaturesLimitMgr::Instance();
    // Must be read before the loop below changes the button; afterwards there would be no telling
    // whether it has just appeared.
    const bool collectWasShown = btnCollect->node().ActiveSelf();
    const std::pair<FeaturesType, Handle<Button>> buttons[] = {
        {FeaturesType::Collect, btnCollect},
        {FeaturesType::Farm, btnFarmBuild},
        {FeaturesType::Mission, btnMission},
        {FeaturesType::Spin, btnSpin},
        {FeaturesType::Shop, btnShop},
        {FeaturesType::Upgrade, btnUpgrade},
        {FeaturesType::Achievenment, btnAchievement},
        {FeaturesType::Map, btnWorld},
    };
    for (const auto& [type, button] : buttons) button->SetActive(features.IsFeaturesOpen(type));
    // The dock comes with the first button that stands on it.
    buttomButtonsParent->At("dock").SetActive(features.IsFeaturesOpen(FeaturesType::Mission));

    // The finger comes only at the moment the collect button turns from hidden to shown while
    // `Collect` is the feature reported by `FeaturesOpenID`. A second refresh finds the button
    // active and does not call the finger back.
    if (!collectWasShown && features.FeaturesOpenID() == static_cast<int>(FeaturesType::Collect)) {
        guide->SetGuideFinger(FeaturesType::Collect);
    }
}

void FeatureButtons::OnFloorUnlock() {
    ShowBtn();
    RefreshFeaturesBtn();
}

void FeatureButtons::OnShowFarm(bool show) {
    // The badge is recomputed when the farm closes, since what can be unlocked or upgraded may
    // have changed in there.
    if (!show) RefreshFarmTip();
}

void FeatureButtons::OnFarmBuildClick() {
    RebornMgr& reborn = RebornMgr::Instance();
    if (reborn.GuideID() == RebornMgr::guideShown) {
        guide->HideGuideFinger();
        // Moving the ID on from `guideShown` keeps `GuideFinger::RefreshRebornGuid` from putting
        // the finger back at the next opening. Taps made in any other guide state leave both the
        // finger and the ID alone.
        reborn.SetGuideID(RebornMgr::guideFollowed);
    }
    TopDataWindow::ShowFarm(true);
}

void FeatureButtons::RefreshMissionTip() {
    ShowCount(*missionTip, MissionMgr::Instance().completeCount);
}

void FeatureButtons::RefreshAchievementTip() {
    // With achievements switched off in the configuration the badge is not touched at all, so it
    // keeps the state it had.
    if (!JsonMgr::Instance().jsonInfo.achievement_enable) return;
    ShowCount(*achTip, AchievementMgr::Instance().GetCanCompleteCount());
}

void FeatureButtons::RefreshFarmTip() {
    if (!JsonMgr::Instance().jsonInfo.farm_build_enable) return;
    // One badge speaks for two managers: it shows as soon as either has something to unlock or
    // upgrade.
    farmBuildTip->SetActive(CEOMgr::Instance().CanUnlockOrUpgrade() || FarmMgr::Instance().CanUnlockOrUpgrade());
}
