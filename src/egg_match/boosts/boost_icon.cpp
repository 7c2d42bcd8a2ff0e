/*
 * Shows the stock of one boost and sends taps on to the boost bar. The count lives in the local
 * save, not in the button, so the button must be refreshed after a change. A tap arms the boost if
 * there is stock and otherwise leads to getting more.
 */
#include "egg_match/boosts/boost_icon.h"

#include "egg_match/boosts/boost_ctrl.h"
#include "egg_match/turn/level_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/save/local_save.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"

namespace egg_match {
namespace {

std::string StockKey(M3BoostType type) {
    return "Match3GameBoost_" + EnumName(type);
}

}  // namespace

int BoostIcon::BoostCount(M3BoostType type) {
    // A damaged save must neither swallow a purchase nor overflow with it.
    constexpr int largestStock = 1'000'000;
    // A saved -5 reads as 0. A full stock plus 3 is written as 1,000,003 but reads back as
    // 1,000,000.
    return std::clamp(LocalSave::GetInt(StockKey(type), 0), 0, largestStock);
}

void BoostIcon::AddBoostCount(M3BoostType type, int delta) {
    LocalSave::SetInt(StockKey(type), BoostCount(type) + delta);
}

void BoostIcon::OnCreate() {
    Util::AddListener(Get<Button>(), this, &BoostIcon::ActivateBoost, false);
}

void BoostIcon::ActivateBoost() {
    // An armed icon isn't locked by ShowArmed, so a second tap on it gets through and can disarm
    // it.
    if (IsLocked() || LevelManager::Instance->gameStatus != M3GameState::Playing) return;
    SoundMgr::PlaySound("click");
    if (BoostCount(type) >= 1) {
        BoostCtrl::Instance->OnBoostClick(type);
    } else {
        BoostCtrl::Instance->OnBoostAddClick(type);
    }
}

void BoostIcon::Refresh() const {
    const int stock = BoostCount(type);
    ShowPlus(stock < 1);
    Get<Label>("Indicator/counter/Text").SetText(NumberText(stock));
}

void BoostIcon::ShowPlus(bool show) const {
    At("Indicator/plus").SetActive(show);
    At("Indicator/counter").SetActive(!show);
}

void BoostIcon::LockBoost() const {
    At("Lock").SetActive(true);
    At("Indicator").SetActive(false);
}

void BoostIcon::UnLockBoost() const {
    At("Lock").SetActive(false);
    At("Armed").SetActive(false);
    At("Indicator").SetActive(true);
    // AddBoostCount writes only the save, so this is where a purchase or a use reaches the number
    // on the button.
    Refresh();
}

bool BoostIcon::IsLocked() const {
    return At("Lock").ActiveSelf();
}

void BoostIcon::ShowArmed() const {
    At("Armed").SetActive(true);
}

}  // namespace egg_match
