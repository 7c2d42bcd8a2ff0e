/*
 * Drives the board that sells a factory's next floor, and the panel for its step upgrade. Every
 * redraw starts in RefreshUI, which looks up the first locked floor and shows a plain price, a
 * permit or a running timer for it. Presses act on the floor that the last redraw stored. A
 * purchase goes through Unlock, which may pass through the card window, and then Upgrade, which
 * redraws the board for whatever floor is locked next.
 */
#include "factory_scene/boards/factory_ui.h"

#include "economy/factories/factory_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/boards/card_portrait.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/factory_view.h"
#include "framework/config/json_mgr.h"
#include "framework/settings/lang_proxy.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/ad_icon_proxy.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/breeds/floor_card_window.h"
#include "windows/factory/upgrade_factory_window.h"

namespace {

constexpr float boardUnits = 100;  // to a scene unit

// Tells a press from the end of a scroll: the handlers below drop a click if the pointer has
// dragged the camera since it went down.
bool Dragged() {
    return CameraCtrl::Instance().Dragged();
}

void ShowPrice(Label& label, double price) {
    if (price <= 0) return Util::SetText(label, "Free");
    // Clears the key that "Free" leaves behind, or a change of language could write that word over
    // the number.
    label.node().GetOrAdd<LangProxy>().SetData("");
    label.SetText(AcNumMgr::ACNum(price));
}

std::string TimeLeft(const FloorInfo& floor) {
    // The factor 60 turns minutes into seconds, and the clamp keeps an overdue timer at zero. With
    // unlockTime 90 and progress 0.25, 0.75 * 90 * 60 gives 4050 seconds, shown as 1:07:30.
    const int seconds = static_cast<int>(std::max(1 - floor.GetUnlockTimeProgress(), 0.f) * floor.unlockTime * 60);
    return Format("{0}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Finds the manager card to advertise on the permit, or null for none. The feature switch, the
// floor and the general limit are asked before a card is picked, and the card's own rarity must
// then pass as well.
const ManagerCardInfo* AwardedCard(int floorID) {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    if (!JsonMgr::Instance().jsonInfo.manager_card_enable) return nullptr;
    if (!ManagerCardMgr::CanGetCardFloor(floorID) || !cards.CanGetCard(false)) return nullptr;
    const ManagerCardInfo* card = cards.GetCountCard(floorID);
    return card && cards.CanGetCard(card->refCard->Rarity) ? card : nullptr;
}

}  // namespace

void FactoryUI::OnCreate() {
    Lock = At("Lock");
    btnUnlock = Lock->Get<Button>("btnUpgrade");
    txtCost = btnUnlock->Get<Label>("Text");

    TimeLock = At("TimeLock");
    BuildingPermit = TimeLock->At("BuildingPermit");
    txtBuildingPermit = BuildingPermit->Get<Label>("TextEfficiency");
    btnBuilding = BuildingPermit->Get<Button>("btnUpgrade");
    txtBuildingCost = btnBuilding->Get<Label>("Text");
    mgrCard = BuildingPermit->At("charIcon");
    mgrCard->SetActive(false);

    BuildingPermitPending = TimeLock->At("BuildingPermitPending");
    txtTime = BuildingPermitPending->Get<Label>("TextTime");
    btnSkip = BuildingPermitPending->Get<Button>("btnDiamond");
    txtSkipCost = btnSkip->Get<Label>("Text");
    btnAD = BuildingPermitPending->Get<Button>("btnSkip");
    btnAD->At("Image").GetOrAdd<ADIconProxy>().adType = ADType::SkipBuildTime;

    stepUpgradeTr = At("StepUpgrade");
    stepUpgradeTr->SetActive(false);
    btnStepUpgrade = stepUpgradeTr->Get<Button>("btnUpgrade");
    btnStepDetails = stepUpgradeTr->Get<Button>("btnDetails");
    txtStepMax = btnStepUpgrade->Get<Label>("TextMax");
    txtStepUpgradeCost = btnStepUpgrade->Get<Label>("Text");
}

// Listeners are added at each enable and dropped in OnDisable, so the pair must stay matched. The
// first refresh may come before InitView and then does nothing.
void FactoryUI::OnEnable() {
    RefreshUI();
    Listen(*btnUnlock, &FactoryUI::OnUnlockClick);
    Listen(*btnBuilding, &FactoryUI::OnBuildingClick);
    Listen(*btnAD, &FactoryUI::OnADClick);
    Listen(*btnSkip, &FactoryUI::OnSkipClick);
    Listen(*btnStepUpgrade, &FactoryUI::OnStepUpgradeClick);
    Listen(*btnStepDetails, &FactoryUI::OnStepDetailsClick);
}

void FactoryUI::OnFrame() {
    // Only a visible timer needs polling. The whole tree is asked because hiding TimeLock leaves
    // this child's own flag as it was.
    if (!BuildingPermitPending->ActiveInTree()) return;
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshUI();
}

void FactoryUI::InitView(FactoryView& view) {
    factoryView = view;
    RefreshUI();
}

// Looks up the locked floor anew each time, since a purchase moves it on. Null means that no floor
// is left to sell, and both boards go dark.
void FactoryUI::RefreshUI() {
    if (!factoryView) return;
    lockFloor = factoryView->factoryInfo->GetLastFloor(false);
    if (lockFloor) {
        RefreshLockBoard();
    } else {
        Lock->SetActive(false);
        TimeLock->SetActive(false);
    }
    RefreshStepPanel();
}

// Picks one of two boards. A floor with building time still to run, or a free one, uses TimeLock;
// a floor that only costs cash uses Lock. For example, unlockTime 0 and price 500 show Lock, while
// unlockTime 0 and price 0 show the permit with "Free".
void FactoryUI::RefreshLockBoard() {
    const Vec3 position = tower::SlotPosition(tower::Slot(lockFloor->FloorID())) * boardUnits;
    Lock->SetLocalPosition(position);
    TimeLock->SetLocalPosition(position);

    const bool needsBuilding = lockFloor->unlockTime > 0 && lockFloor->GetUnlockTimeProgress() < 1;
    const double price = lockFloor->GetUnlockCost();
    if (needsBuilding) {
        RefreshUnlock();
    } else {
        ShowPrice(*txtCost, price);
        if (price <= 0) ShowPermit("NEW PRODUCTION LINE", price);
    }
    const bool plainPrice = !needsBuilding && price > 0;
    Lock->SetActive(plainPrice);
    TimeLock->SetActive(!plainPrice);
    for (const auto& button : {btnUnlock, btnBuilding}) {
        button->At("cover").SetActive(!lockFloor->CanUnlock());
        // A free floor gets no arrow, as ShowPermit already puts a hand on its button.
        button->At("arrow").SetActive(price > 0 && lockFloor->CanUnlock());
    }
}

void FactoryUI::RefreshUnlock() {
    // A start time of 0 means that the permit hasn't been bought, so there is no countdown yet.
    if (lockFloor->StartUnlockTime() == 0) return ShowPermit("GET BUILDING PERMIT", lockFloor->GetUnlockCost());
    BuildingPermit->SetActive(false);
    BuildingPermitPending->SetActive(true);
    txtTime->SetText(TimeLeft(*lockFloor));
    txtSkipCost->SetText(AcNumMgr::ACNum(lockFloor->GetSkipCost()));
}

// Serves both the paid permit and the free production line. The price decides between the icon and
// the hand, so exactly one of them shows.
void FactoryUI::ShowPermit(std::string_view titleKey, double price) {
    BuildingPermit->SetActive(true);
    BuildingPermitPending->SetActive(false);
    Util::SetText(txtBuildingPermit, titleKey);
    ShowPrice(*txtBuildingCost, price);
    btnBuilding->At("icon").SetActive(price > 0);
    btnBuilding->At("hand").SetActive(price <= 0);
    RefreshMgrCard();
}

void FactoryUI::RefreshMgrCard() {
    const ManagerCardInfo* card = AwardedCard(lockFloor->FloorID());
    mgrCard->SetActive(card);
    if (card) ShowCardPortrait(mgrCard->Get<Image>("iconChar"), *card);
}

void FactoryUI::RefreshStepPanel() {
    const FactoryInfo& factory = *factoryView->factoryInfo;
    // The panel is written only when its visibility has to change; while it agrees with
    // IsFinished, a refresh costs nothing here.
    if (stepUpgradeTr->ActiveSelf() == factory.IsFinished()) return;
    stepUpgradeTr->SetActive(factory.IsFinished());
    txtStepUpgradeCost->SetText(AcNumMgr::ACNum(factory.GetStepUpgradeCost()));
    btnStepDetails->SetActive(!factory.IsStepMax());
    txtStepMax->SetActive(factory.IsStepMax());
    txtStepUpgradeCost->SetActive(!factory.IsStepMax());
    btnStepUpgrade->At("icon").SetActive(!factory.IsStepMax());
}

void FactoryUI::OnBuildingClick() {
    // Only a floor with a building time that hasn't been reset counts as a permit. Others shown on
    // this same button, such as free ones, take the ordinary path and may offer cards.
    if (lockFloor) Unlock(lockFloor->refFloor->UnlockTime > 0 && !lockFloor->FloorReset());
}

// Checks everything that can stop a purchase before any window opens. Permits, and all floors
// while floor cards are switched off, go straight to Upgrade without an ad card.
void FactoryUI::Unlock(bool building) {
    if (!factoryView || !lockFloor || Dragged()) return;
    if (!lockFloor->CanUnlock()) return MsgTipWindow::ShowTip("Not much cash");
    if (building || !JsonMgr::Instance().jsonInfo.floor_card_enable) return Upgrade(false);
    // The card window may outlive this board, so the callback holds a handle and tests it before
    // use.
    FloorCardWindow::OpenWindow(lockFloor->FloorID(), [board = Handle<FactoryUI>(this)](bool adSelectCard) {
        if (board) board->Upgrade(adSelectCard);
    });
}

void FactoryUI::Upgrade(bool adSelectCard) {
    // Checked again, because a refresh may have cleared the floor while the card window was open.
    if (!lockFloor) return;
    SoundMgr::PlaySound("cost");
    mgrCard->SetActive(false);
    lockFloor->Upgrade(false, false, adSelectCard);
    RefreshUI();
}

void FactoryUI::OnADClick() {
    if (!lockFloor || Dragged()) return;
    // Captures the floor and not the board, so the reward goes to the floor the ad was started for
    // even if lockFloor has moved on.
    ZTAdMgr::Instance().ShowRewardAD(ADType::SkipBuildTime, [floor = lockFloor] {
        SoundMgr::PlaySound("up");
        if (floor->Lv() == 0) floor->SkipUnlockTime(true);  // it may have opened by itself meanwhile
    });
}

void FactoryUI::OnSkipClick() {
    if (!lockFloor || Dragged()) return;
    if (!lockFloor->CanSkipUnlockTime()) return MsgTipWindow::ShowTip("Not much diamonds");
    SoundMgr::PlaySound("up");
    // The argument tells this paid skip from the rewarded one, which passes true. While the timer
    // shows, OnFrame redraws the board about once a second and picks up the result.
    lockFloor->SkipUnlockTime(false);
}

void FactoryUI::OnStepUpgradeClick() {
    FactoryInfo& factory = *factoryView->factoryInfo;
    // At the last step the button stays visible with its maximum text, so the press has to be
    // refused here.
    if (factory.IsStepMax() || Dragged()) return;
    if (!factory.CanStepUpgrade()) return MsgTipWindow::ShowTip("Not much cash");
    factory.StepUpgrade();
}

void FactoryUI::OnStepDetailsClick() {
    if (factoryView->factoryInfo->IsStepMax() || Dragged()) return;
    SoundMgr::PlaySound("click");
    UpgradeFactoryWindow::OpenWindow(factoryView->factoryInfo);
}

void FactoryUI::OnCollectClick() {
    if (factoryView) factoryView->factoryInfo->CollectCoin();
}
