#include "factory_scene/effects/new_chicken_window.h"

#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr double convertedSeconds = 300;  // of income, for an animal without a line
// The card comes when the new line is done, while the player may be tapping the board: a press in its first moment
// was meant for what was there before, and would take the card, and the advertisement after it, unseen.
constexpr double seenAfter = 0.4;  // seconds

}  // namespace

void NewChickenWindow::ShowWindow(AnimalType type, int productID, FloorInfo* floorInfo, Action action) {
    Instance().Present(type, productID, floorInfo, {}, std::move(action));
}

void NewChickenWindow::ShowWindow(AnimalType type, const std::string& modelName, Action action) {
    Instance().Present(type, 1, nullptr, modelName, std::move(action));
}

void NewChickenWindow::ShowWindow(AnimalType type, int productID, bool isLock, Action action) {
    ShowWindow(type, productID, nullptr, std::move(action));
    if (!isLock) return;
    const Handle<Label>& txtLock = Instance().txtLock;
    txtLock->SetActive(true);
    Util::SetText(txtLock, "The specified factory has no available production line, has been converted to cash {0}",
                  AcNumMgr::ACNum(FactoryMgr::Instance().secondIncome * convertedSeconds));
}

void NewChickenWindow::InitCtrl() {
    btnOK = Get<Button>("Root/btnOK");
    txtReward = Get<Label>("Root/txtReward");
    txtLock = Get<Label>("Root/txtLock");
    animals = AnimalModels(At("Root/Animals"));
}

void NewChickenWindow::OnPreOpen() {
    SoundMgr::PlaySound("up");
}

void NewChickenWindow::InitMsg() {
    Listen(*btnOK, &NewChickenWindow::OnOKClick);
}

void NewChickenWindow::Present(AnimalType type, int animalID, FloorInfo* floor, const std::string& modelName,
                               Action followUp) {
    floorInfo = floor;
    action = std::move(followUp);
    // Only the unlock of a floor pays diamonds.
    txtReward->SetActive(floor && RebornMgr::IsEnable());
    txtReward->SetText(Format("+{0}", FloorInfo::unlockReward));
    txtLock->SetActive(false);
    animals.Show(type, animalID, modelName);
    shownAt = Clock::RealTime();
    WindowMgr::OpenWindow<NewChickenWindow>();
}

void NewChickenWindow::OnOKClick() {
    if (Clock::RealTime() - shownAt < seenAfter) return;
    SoundMgr::PlaySound("click");
    const Action followUp = std::exchange(action, nullptr);
    if (floorInfo) FinishUnlock(*std::exchange(floorInfo, nullptr));
    CloseWindow();
    if (followUp) followUp();
}

void NewChickenWindow::FinishUnlock(const FloorInfo& floor) {
    const bool veryFirst = floor.FloorID() == 1 && floor.factoryInfo->GetTotalStep() == 0;
    if (!veryFirst && !floor.adUnlock && !floor.FloorReset()) {
        ZTAdMgr::Instance().ShowInterstitialAD("FloorUnlock", true);
    }
    if (txtReward->node().ActiveSelf()) {
        Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Diamond, node().Position(), FloorInfo::unlockReward);
    }
    FactoryMgr::Instance().CheckAllComplete();
}
