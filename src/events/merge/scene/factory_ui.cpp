/*
 * Runs the panel on the next locked floor through three states: permit for sale, build in progress
 * and line ready to take. RefreshUI picks the floor and its state anew, and the presses end there
 * too, so the panel follows the floor's data and keeps no state of its own. One button both buys
 * the permit and takes the finished line. Coin changes only update the look of that button.
 */
#include "events/merge/scene/factory_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/merge/factory_info.h"
#include "factory_scene/tower.h"
#include "framework/settings/lang_proxy.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/ad_icon_proxy.h"
#include "services/ads/zt_ad_mgr.h"

namespace MergeGame {

namespace {
constexpr float canvasUnits = 100;  // to a scene unit
constexpr float refreshTime = 1;
constexpr int minute = 60, hour = 60 * minute;
}  // namespace

void FactoryUI::OnCreate() {
    TimeLock = At("TimeLock");
    BuildingPermit = TimeLock->At("BuildingPermit");
    BuildingPermitPending = TimeLock->At("BuildingPermitPending");
    txtTitle = BuildingPermit->Get<Label>("TextEfficiency");
    btnBuilding = BuildingPermit->Get<Button>("btnUpgrade");
    txtCost = btnBuilding->Get<Label>("Text");
    txtTime = BuildingPermitPending->Get<Label>("TextTime");
    btnAD = BuildingPermitPending->Get<Button>("btnSkip");
    btnAD->At("Image").GetOrAdd<ADIconProxy>().adType = ADType::MGSkipBuildTime;
}

void FactoryUI::OnEnable() {
    // On the first enable the factory may not be set yet; RefreshUI then does nothing, and
    // FactoryView refreshes the panel once it has set it.
    RefreshUI();
    Listen<SendType::MGCoinChange>(&FactoryUI::RefreshCover);
    Listen(*btnBuilding, &FactoryUI::TryUnlock);
    Listen(*btnAD, &FactoryUI::OnADClick);
}

void FactoryUI::OnFrame() {
    // The pending panel sits below TimeLock, which is hidden when no floor is locked, so
    // RefreshUnlock can count on lockFloor here.
    if (!BuildingPermitPending->ActiveInTree()) return;
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    RefreshUnlock();
}

void FactoryUI::RefreshUI() {
    if (!factoryInfo) return;
    lockFloor = factoryInfo->GetLastFloor(false);
    TimeLock->SetActive(lockFloor != nullptr);
    if (!lockFloor) return;
    // The slot is in scene units and the canvas is finer: 2.5 units become 250.
    TimeLock->SetLocalPosition(tower::SlotPosition(lockFloor->floorID) * canvasUnits);
    // A finished build has its price paid already, so the button offers it for nothing.
    if (lockFloor->GetUnlockTimeProgress() >= 1) return ShowPermit("NEW PRODUCTION LINE", 0);
    RefreshUnlock();
}

void FactoryUI::RefreshUnlock() {
    if (lockFloor->StartUnlockTime() <= 0) return ShowPermit("GET BUILDING PERMIT", lockFloor->GetUnlockCost());
    BuildingPermit->SetActive(false);
    BuildingPermitPending->SetActive(true);
    // unlockTime is in minutes. A 90-minute build at progress 0.25 has 0.75 * 90 * 60 = 4050
    // seconds left, shown as 1:07:30.
    const int left = static_cast<int>((1 - lockFloor->GetUnlockTimeProgress()) * lockFloor->unlockTime * minute);
    txtTime->SetText(Format("{0}:{1:00}:{2:00}", left / hour, left % hour / minute, left % minute));
}

void FactoryUI::RefreshCover() {
    btnBuilding->At("cover").SetActive(!CanTakeFloor());
    btnBuilding->At("arrow").SetActive(CanTakeFloor());
}

void FactoryUI::ShowPermit(std::string_view titleKey, double price) {
    BuildingPermitPending->SetActive(false);
    BuildingPermit->SetActive(true);
    Util::SetText(txtTitle, titleKey);
    btnBuilding->At("icon").SetActive(price > 0);
    RefreshCover();
    if (price <= 0) return Util::SetText(txtCost, "Free");
    txtCost->node().GetOrAdd<LangProxy>().SetData("");
    txtCost->SetText(AcNumMgr::ACNum(price));
}

bool FactoryUI::CanTakeFloor() const {
    // Either the permit can be bought now or the build is done; the cover, the arrow and TryUnlock
    // share this test, so the button's look and its effect agree.
    return lockFloor && (lockFloor->CanUnlock() || lockFloor->GetUnlockTimeProgress() >= 1);
}

void FactoryUI::TryUnlock() {
    if (!lockFloor) return;
    if (!CanTakeFloor()) return MsgTipWindow::ShowTip("Not much cash");
    SoundMgr::PlaySound("cost");
    lockFloor->Unlock();
    RefreshUI();
}

void FactoryUI::OnADClick() {
    if (!lockFloor) return;
    ZTAdMgr::Instance().ShowRewardAD(ADType::MGSkipBuildTime,
                                     [panel = Handle<FactoryUI>(this)] { panel->SuccessAD(); });
}

void FactoryUI::SuccessAD() {
    SoundMgr::PlaySound("up");
    // Checked again because the floor may have changed while the ad was running.
    if (lockFloor) lockFloor->SkipUnlockTime();
    RefreshUI();
}

}  // namespace MergeGame
