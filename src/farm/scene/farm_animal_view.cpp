/*
 * Presents one pen and drives its collection in one of two modes. By hand, m_Update rereads the
 * progress every second, RefreshProgress moves the bar, and a click on a full bar pays through
 * Collect. With farmers, m_Update makes one random animal ready every 15 seconds, and a farmer
 * claims the pen through Use and gets the animal from GetCanUseAnimal. SetUI has to run before
 * SetData, because Refresh writes to the controls that SetUI finds.
 */
#include "farm/scene/farm_animal_view.h"

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "farm/model/farm_mgr.h"
#include "farm/pick_any.h"
#include "farm/scene/farm_view.h"
#include "farm/windows/farm_animal_up_window.h"
#include "farm/windows/farm_upgrade_window.h"
#include "framework/core/send.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr double dearestWithoutAD = 2;  // diamonds
constexpr float fillTime = 0.5f;        // seconds
constexpr int flyingCoins = 5;

void FillTo(Image& bar, float share) {
    // An earlier tween still running would pull the same fill towards its old value.
    Tween::KillAll(bar);
    Tween::Field(bar, bar.fill, share, fillTime);
}

}  // namespace

FarmAnimalView::FarmAnimalView(FarmView& view, AnimalType animal, const Node& group) : type(animal), farmView(view) {
    // Filled only here, so pointers given out by GetCanUseAnimal hold as long as the view does.
    for (const auto& model : group.Children()) animalList.emplace_back(type, *model);
}

void FarmAnimalView::SetUI(const Node& ui) {
    getMoneyUI = ui.At("getMoneyUI");
    btnCollect = getMoneyUI->Get<Button>("Canvas/bg");
    imgFill = btnCollect->Get<Image>("fill");
    txtCash = btnCollect->Get<Label>("TextCash");
    animMoney = getMoneyUI->Get<Animator>();
    animMoney->SetEnabled(false);

    const Node& unlockUI = ui.At("unlockUI_farmBuild_animal/Canvas");
    btnUpgrade = unlockUI.Get<Button>("Btns/btnUpgrade");
    btnAD = unlockUI.Get<Button>("Btns/btnUpgradeAD");
    txtCost = btnUpgrade->Get<Label>("Text");
    imgIconBuild = btnUpgrade->At("iconBg/iconBuild");
    imgIconUpgrade = btnUpgrade->At("iconBg/iconUpgrade");
    buildingUI = unlockUI.At("buidingUI");
    txtBuildingTime = buildingUI->Get<Label>("fillBg/Text");
    imgBuildingFill = buildingUI->Get<Image>("fillBg/fill");

    Util::AddListener(*btnCollect, this, &FarmAnimalView::OnCollectClick, false);
    Util::AddListener(*btnUpgrade, this, &FarmAnimalView::OnUpgradeClick);
    Util::AddListener(*btnAD, this, &FarmAnimalView::OnADClick);
    Util::AddListener(buildingUI->Get<Button>("fillBg/btnUpgrade"), this, &FarmAnimalView::OnSkipBuildingClick);
}

void FarmAnimalView::SetData(FarmAnimalInfo& info) {
    animalInfo = &info;
    Refresh();
}

void FarmAnimalView::Refresh() {
    if (!animalInfo) return;
    const FarmAnimalInfo& pen = *animalInfo;
    const bool built = pen.IsBuilt(), locked = pen.IsLock(), withFarmers = FarmMgr::IsNewFarmJsonEnable();
    const bool building = !built && pen.LastTime() > 0 && FarmMgr::IsAnimalBuildingJsonEnable();
    // Offers an advertisement when an unlockable pen costs more than 2 diamonds and CanUpgrade
    // refuses; a cost of exactly 2 keeps the ordinary button.
    const bool adOffer =
        withFarmers && !built && pen.GetCost() > dearestWithoutAD && !pen.CanUpgrade() && pen.CanUnlock();

    Util::SetText(txtCost, pen.IsMax() ? "Max" : built ? "Upgrade" : "UNLOCK");
    txtCash->SetText(AcNumMgr::ACNum(pen.GetIncome()));
    getMoneyUI->SetActive(built && !locked && !withFarmers);
    imgIconBuild->SetActive(!built);
    imgIconUpgrade->SetActive(built);
    // At most one of the three shows: building needs the farmers' switch off, and adOffer needs it
    // on.
    btnUpgrade->SetActive(!building && !locked && !adOffer);
    btnAD->SetActive(!building && !locked && adOffer);
    buildingUI->SetActive(building);
    RefreshAnimal();
    RefreshProgress();
}

void FarmAnimalView::RefreshAnimal() {
    const int count = animalInfo->IsBuilt() ? animalInfo->AnimalCount() : 0;
    // Shows the first ones: a count of 3 among 5 leaves the last two hidden, and a count above the
    // list's size shows them all.
    for (int i = 0; i < std::ssize(animalList); ++i) animalList[i].Show(i < count);
}

void FarmAnimalView::RefreshProgress() {
    if (FarmMgr::IsNewFarmJsonEnable() || !animalInfo) return;
    // Restart the second, so that a refresh after a click is not followed at once by a timed one.
    curTime = 0;
    collectProgress = animalInfo->CheckProgress();
    if (animalInfo->IsBuilt()) {
        FillTo(*imgFill, collectProgress);
        animMoney->SetEnabled(collectProgress >= 1);
    } else if (animalInfo->LastTime() > 0) {
        RefreshCountdown(collectProgress);
    }
}

void FarmAnimalView::RefreshCountdown(float progress) {
    // If buildingMinute were 20, a progress of 0.25 would leave 0.75 * 20 * 60 = 900 seconds,
    // shown as 00:15:00. FromUnix serves only to split the seconds, so the hours fit waits shorter
    // than a day.
    const auto seconds = static_cast<int>((1 - progress) * FarmAnimalInfo::buildingMinute * 60);
    const DateTime left = DateTime::FromUnix(seconds);
    FillTo(*imgBuildingFill, progress);
    txtBuildingTime->SetText(Format("{0:00}:{1:00}:{2:00}", left.hour, left.minute, left.second));
    // The end of the countdown is noticed here, during a refresh, and builds the pen.
    if (progress >= 1) animalInfo->Upgrade(true);
}

void FarmAnimalView::m_Update() {
    curTime += Clock::Delta();
    if (curTime >= refreshTime) {
        curTime = 0;
        RefreshProgress();
    }
    if (!FarmMgr::IsNewFarmJsonEnable()) return;
    curReadyCollectTime += Clock::Delta();
    // The timer starts full, so the first turn comes on the first update. A turn passes without
    // effect when no animal is both visible and without produce.
    if (curReadyCollectTime >= maxReadyCollectTime) {
        curReadyCollectTime = 0;
        ReadyCollect();
    }
}

void FarmAnimalView::ReadyCollect() {
    if (auto* animal = PickAny(animalList, [](const auto& model) { return model.CanUse(); })) animal->ReadyCollect();
}

bool FarmAnimalView::CanUse() const {
    return canUse && animalInfo && animalInfo->IsBuilt();
}

// The claim turns CanUse false, which keeps a second farmer out. A release passes a null farmer
// and false.
void FarmAnimalView::Use(Handle<FarmCharAIProxy> farmer, bool use) {
    aiProxy = std::move(farmer);
    canUse = !use;
    RefreshProgress();
}

FarmAnimalModelView* FarmAnimalView::GetCanUseAnimal() {
    return PickAny(animalList, [](const auto& model) { return model.isReadyCollect; });
}

void FarmAnimalView::CollectEffect() {
    const Vec2 onScreen = farmView.m_camera->WorldToScreen(btnCollect->node().Position());
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, Interface::ScreenToWorld(onScreen), flyingCoins);
}

void FarmAnimalView::OnCollectClick() {
    if (FarmMgr::IsNewFarmJsonEnable()) return;
    if (!animalInfo) return Log::Warning("【FarmAnim】 info is null");
    if (collectProgress < 1) return MsgTipWindow::ShowTip("Please wait, the animals have worked very hard");

    SoundMgr::PlaySound("cost");
    animalInfo->Collect(1);
    animMoney->Rebind();
    CollectEffect();
    // Reread at once, so that a second tap is not judged by the full bar just collected.
    RefreshProgress();
    SettingsMgr::Vibrate(HapticType::LightImpact);
}

void FarmAnimalView::OnUpgradeClick() {
    SoundMgr::PlaySound("click");
    if (!animalInfo || animalInfo->IsMax()) return;
    if (animalInfo->IsBuilt()) {
        FarmAnimalUpWindow::OpenWindow(*animalInfo);
    } else {
        FarmUpgradeWindow::OpenAnimasWindow(*this, *animalInfo);
    }
}

void FarmAnimalView::OnADClick() {
    WatchAD(ADType::FreeFarmBuilding);
}

void FarmAnimalView::OnSkipBuildingClick() {
    WatchAD(ADType::SkipBuildFarm);
}

// Both placements lead to SuccessAD, so skipping the countdown and building for an advertisement
// end in the same step.
void FarmAnimalView::WatchAD(ADType placement) {
    ZTAdMgr::Instance().ShowRewardAD(placement, [view = Handle<FarmAnimalView>(this)] { view->SuccessAD(); });
}

// The pen may have been built while the advertisement ran.
void FarmAnimalView::SuccessAD() {
    if (animalInfo && !animalInfo->IsBuilt() && !animalInfo->IsMax()) animalInfo->Upgrade(true);
}
