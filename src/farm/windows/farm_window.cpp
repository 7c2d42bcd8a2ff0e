#include "farm/windows/farm_window.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/effects/new_chicken_window.h"
#include "farm/model/farm_mgr.h"
#include "farm/scene/farm_ctrl.h"
#include "farm/windows/farmer_upgrade_window.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/time/time_mgr.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/egg_shot/windows/farm_egg_shot_tip_window.h"
#include "minigames/gold_egg/gold_egg_factory_mgr.h"

namespace {

using EggShot::EggShotMgr;
using GoldEggFactory::GoldEggFactoryMgr;

constexpr float introductionDelay = 1.5f;  // seconds
constexpr float introductionWait = 0.5f;   // seconds between looks for the golden chicken's introduction to close

}  // namespace

void FarmWindow::InitCtrl() {
    btnFarmer = Get<Button>("Root/btnFarmer");
    farmerTip = btnFarmer->At("tip");
    farmerTip->SetActive(false);
    txtFramerTip = farmerTip->Get<Label>("Text");
    btnTask = Get<Button>("Root/btnTip");

    btnGoldEgg = Get<Button>("Root/layout/BtnFarmGoldenEgg");
    goldEggTip = btnGoldEgg->At("Click");

    btnEggShot = Get<Button>("Root/layout/BtnFarmEggShoot");
    eggShotTip = btnEggShot->At("Click");
}

void FarmWindow::OnPreOpen() {
    FarmTaskRefresh(FarmMgr::Instance().GetFramInfo()->hasTask);
    RefreshTip();
    RefreshGoldEggFactoryBtn();
    RefreshEggShotBtn();
    RefreshIntroductionHints();
}

void FarmWindow::InitMsg() {
    Listen(*btnFarmer, &FarmWindow::OnFarmerClick);
    Listen(*btnTask, &FarmWindow::OnTaskClick);
    Listen(*btnGoldEgg, &FarmWindow::OnGoldEggClick);
    Listen(*btnEggShot, &FarmWindow::OnEggShotClick);

    Listen<SendType::FarmTaskRefresh>(&FarmWindow::FarmTaskRefresh);
    Listen<SendType::DiamondChange>(&FarmWindow::RefreshTip);
    Listen<SendType::FarmAIUpgrade>(&FarmWindow::RefreshTip);
    Listen<SendType::ShowFarm>(&FarmWindow::OnShowFarm);
}

void FarmWindow::RefreshTip() {
    const int count = FarmMgr::Instance().GetFramInfo()->CanUpgradeCount();
    farmerTip->SetActive(count > 0);
    txtFramerTip->SetText(NumberText(count));
}

void FarmWindow::RefreshGoldEggFactoryBtn() {
    const GoldEggFactoryMgr& factory = GoldEggFactoryMgr::Instance();
    const bool isNew = factory.LastTime() <= 0;
    btnGoldEgg->SetActive(factory.canShowBtn);
    goldEggHint = isNew;
    goldEggIntroductionDue = false;
    if (!factory.canShowBtn || !isNew) return;
    goldEggIntroductionDue = true;
    TimeDelayCtrl::AddDelay(introductionDelay, this, [this] {
        goldEggIntroductionDue = false;
        NewChickenWindow::ShowWindow(AnimalType::Chicken, "ChickenGold_01", [this] {
            GoldEggFactoryMgr::Instance().SetLastTime(TimeMgr::GetTimeStamp());
            RefreshIntroductionHints();
        });
    });
}

void FarmWindow::FarmTaskRefresh(bool hasTask) {
    btnTask->SetActive(hasTask);
}

// The top bar is not the only way out of the farm: a reborn leaves it too.
void FarmWindow::OnShowFarm(bool show) {
    if (!show) CloseWindow();
}

void FarmWindow::OnFarmerClick() {
    SoundMgr::PlaySound("click");
    WindowMgr::OpenWindow<FarmerUpgradeWindow>();
}

void FarmWindow::OnTaskClick() {
    SoundMgr::PlaySound("click");
    FarmCtrl::Instance().OpenTaskWindow();
}

void FarmWindow::OnGoldEggClick() {
    SoundMgr::PlaySound("click");
    GoldEggFactoryMgr::Instance().StartGame(true);
}

void FarmWindow::RefreshEggShotBtn() {
    const EggShotMgr& game = EggShotMgr::Instance();
    const bool isNew = game.Lv() < 0;
    btnEggShot->SetActive(game.canShowBtn);
    eggShotHint = isNew;
    eggShotIntroductionDue = false;
    if (!game.canShowBtn || !isNew) return;
    eggShotIntroductionDue = true;
    TimeDelayCtrl::AddDelay(introductionDelay, this, [this] { ShowEggShotIntroduction(); });
}

// Both side games can be new on the same visit. Their introductions come one after the other, so that neither
// covers the other's button: the egg shot's waits for the golden chicken's to be confirmed.
void FarmWindow::ShowEggShotIntroduction() {
    if (WindowMgr::IsOpen<NewChickenWindow>()) {
        TimeDelayCtrl::AddDelay(introductionWait, this, [this] { ShowEggShotIntroduction(); });
        return;
    }
    eggShotIntroductionDue = false;
    if (EggShotMgr::Instance().Lv() >= 0) {  // confirmed while this one waited
        RefreshIntroductionHints();
        return;
    }
    EggShot::FarmEggShotTipWindow::ShowWindow([this] {
        EggShotMgr::Instance().ConfirmIntroduction();
        eggShotHint = true;
        // The introduction runs this before it closes: look again once it is gone.
        TimeDelayCtrl::AddDelay(0, this, [this] { RefreshIntroductionHints(); });
    });
}

// A hint points at a side game only while no introduction covers the farm or is about to: never at one game while
// the other's introduction is shown, nor at a game that has not been introduced yet.
void FarmWindow::RefreshIntroductionHints() {
    const bool covered = goldEggIntroductionDue || eggShotIntroductionDue || WindowMgr::IsOpen<NewChickenWindow>() ||
                         WindowMgr::IsOpen<EggShot::FarmEggShotTipWindow>();
    goldEggTip->SetActive(goldEggHint && !covered);
    eggShotTip->SetActive(eggShotHint && !covered);
}

void FarmWindow::OnEggShotClick() {
    SoundMgr::PlaySound("click");
    EggShotMgr::Instance().StartGame(true);
    eggShotHint = false;
    RefreshIntroductionHints();
}
