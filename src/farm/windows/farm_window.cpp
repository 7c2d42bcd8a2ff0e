/*
 * Runs the buttons over the farm: farmers, the task on offer and two side games. OnPreOpen brings
 * each button up to date, and after that messages refresh the farmer badge and the task button.
 * The side game buttons are set only on opening, where a game that is new also gets a delayed
 * introduction. Clicks are passed on to the managers and windows that do the work.
 */
#include "farm/windows/farm_window.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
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

}  // namespace

void FarmWindow::InitCtrl() {
    btnFarmer = Get<Button>("Root/btnFarmer");
    farmerTip = btnFarmer->At("tip");
    // Hidden until RefreshTip has a count to show.
    farmerTip->SetActive(false);
    txtFramerTip = farmerTip->Get<Label>("Text");
    btnTask = Get<Button>("Root/btnTip");

    btnGoldEgg = Get<Button>("Root/layout/BtnFarmGoldenEgg");
    goldEggTip = btnGoldEgg->At("Click");

    btnEggShot = Get<Button>("Root/layout/BtnFarmEggShoot");
    eggShotTip = btnEggShot->At("Click");
}

// Gives one rectangle for each visible button, grown to hold its visible graphics. A button from
// (0,0) to (100,40) with a badge from (90,30) to (120,60) gives (0,0) to (120,60).
std::vector<Rect> FarmWindow::Covers() const {
    std::vector<Rect> covers;
    for (const Handle<Button>& button : {btnFarmer, btnTask, btnGoldEgg, btnEggShot}) {
        if (!button->node().ActiveInTree()) continue;
        std::optional<Rect> cover = Interface::ScreenRect(button->node());
        for (const Handle<Graphic>& part : button->node().FindAllBelow<Graphic>()) {
            // A hidden badge or hand draws nothing and must not enlarge the area.
            if (!part->node().ActiveInTree()) continue;
            if (const std::optional<Rect> box = Interface::ScreenRect(part->node()))
                cover = cover ? Rect{glm::min(cover->min, box->min), glm::max(cover->max, box->max)} : *box;
        }
        // A button for which neither itself nor its parts give a rectangle is left out.
        if (cover) covers.push_back(*cover);
    }
    return covers;
}

void FarmWindow::OnPreOpen() {
    // The message only reports later changes, so the present state is read here and passed to the
    // same handler.
    FarmTaskRefresh(FarmMgr::Instance().GetFramInfo()->hasTask);
    RefreshTip();
    // Kept before the egg shot: both introductions wait equally long, and the second callback
    // expects the golden chicken's window to be open already.
    RefreshGoldEggFactoryBtn();
    RefreshEggShotBtn();
}

void FarmWindow::InitMsg() {
    Listen(*btnFarmer, &FarmWindow::OnFarmerClick);
    Listen(*btnTask, &FarmWindow::OnTaskClick);
    Listen(*btnGoldEgg, &FarmWindow::OnGoldEggClick);
    Listen(*btnEggShot, &FarmWindow::OnEggShotClick);

    Listen<SendType::FarmTaskRefresh>(&FarmWindow::FarmTaskRefresh);
    // Both a change in diamonds and an upgrade can alter how many farmers can be upgraded, so
    // either one recounts.
    Listen<SendType::DiamondChange>(&FarmWindow::RefreshTip);
    Listen<SendType::FarmAIUpgrade>(&FarmWindow::RefreshTip);
    Listen<SendType::ShowFarm>(&FarmWindow::OnShowFarm);
}

void FarmWindow::RefreshTip() {
    const int count = FarmMgr::Instance().GetFramInfo()->CanUpgradeCount();
    // The badge shows only for a count above zero, so the 0 written below is never seen.
    farmerTip->SetActive(count > 0);
    txtFramerTip->SetText(NumberText(count));
}

// The golden chicken is introduced until the player confirms her, and confirming starts the factory's laying.
void FarmWindow::RefreshGoldEggFactoryBtn() {
    const GoldEggFactoryMgr& factory = GoldEggFactoryMgr::Instance();
    // No time has been stored yet. Confirming stores the present one, so the next opening finds
    // the factory known and skips the introduction.
    const bool isNew = factory.LastTime() <= 0;
    btnGoldEgg->SetActive(factory.canShowBtn);
    goldEggTip->SetActive(isNew);
    // The hand may be set active while its button is hidden, but no introduction is queued for a
    // button the player can't see.
    if (!factory.canShowBtn || !isNew) return;
    TimeDelayCtrl::AddDelay(introductionDelay, this, [] {
        NewChickenWindow::ShowWindow(AnimalType::Chicken, "ChickenGold_01",
                                     [] { GoldEggFactoryMgr::Instance().SetLastTime(TimeMgr::GetTimeStamp()); });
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
    // The farm's controller opens the window, since it supplies the task and what starting it
    // does.
    FarmCtrl::Instance().OpenTaskWindow();
}

void FarmWindow::OnGoldEggClick() {
    SoundMgr::PlaySound("click");
    GoldEggFactoryMgr::Instance().StartGame(true);
}

// The egg shot is introduced until the player closes its introduction; its hand then stays until the button is
// pressed. When both side games are new, the window framework stacks the two introductions, the egg shot's on top.
void FarmWindow::RefreshEggShotBtn() {
    const EggShotMgr& game = EggShotMgr::Instance();
    // A level below zero marks a game not introduced yet; level 0 already counts as known.
    const bool isNew = game.Lv() < 0;
    btnEggShot->SetActive(game.canShowBtn);
    eggShotTip->SetActive(isNew);
    if (!game.canShowBtn || !isNew) return;
    TimeDelayCtrl::AddDelay(introductionDelay, this, [this] {
        EggShot::FarmEggShotTipWindow::ShowWindow([this] {
            EggShotMgr::Instance().ConfirmIntroduction();
            // A press of the button during the delay hides the hand, so confirming the
            // introduction shows it again.
            eggShotTip->SetActive(true);
        });
        // The golden chicken's introduction, opened just before, waits unseen below rather than title on title.
        if (WindowMgr::IsOpen<NewChickenWindow>()) NewChickenWindow::Instance().GiveWayTo("FarmEggShotTipWindow");
    });
}

void FarmWindow::OnEggShotClick() {
    SoundMgr::PlaySound("click");
    EggShotMgr::Instance().StartGame(true);
    // Hidden for this opening; RefreshEggShotBtn decides anew at the next one.
    eggShotTip->SetActive(false);
}
