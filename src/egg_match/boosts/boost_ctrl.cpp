/*
 * Carries a boost from the tap to its use. A click records the type, marks or locks the icons and
 * passes the type to the level manager; the stock is charged when the manager's use event comes
 * back. Between the two, the pending type is held in one field that both steps share.
 */
#include "egg_match/boosts/boost_ctrl.h"

#include "egg_match/boosts/boost_icon.h"
#include "egg_match/turn/demo_ctrl.h"
#include "egg_match/windows/match3_game_item_window.h"
#include "engine/ui/image.h"

namespace egg_match {

void BoostCtrl::OnCreate() {
    Instance = *this;
    boostList = node().FindAllBelow<BoostIcon>();
    LevelManager::OnEnterGame.Add(this, &BoostCtrl::OnEnterGame);
    LevelManager::OnUseBoost.Add(this, &BoostCtrl::OnUseBoost);
}

void BoostCtrl::OnEnterGame() {
    // A timed level hides the extra moves, and a level without a clock hides the extra time.
    const M3BoostType useless =
        LevelManager::Instance->levelData.IsTimed() ? M3BoostType::ExtraMoves : M3BoostType::ExtraTime;
    for (const Handle<BoostIcon>& icon : boostList) icon->SetActive(icon->type != useless);
}

void BoostCtrl::OnBoostClick(M3BoostType type) {
    LevelManager& manager = *LevelManager::Instance;
    // With Bomb armed, another click on Bomb gives None. The field must be set before LockBoosts,
    // which compares each icon with it.
    curClickType = type == manager.ActivatedBoostType ? M3BoostType::None : type;
    LockBoosts();
    manager.UseBoost(curClickType);
}

void BoostCtrl::OnUseBoost() {
    // None means that a boost was disarmed, so nothing is taken.
    if (curClickType != M3BoostType::None) BoostIcon::AddBoostCount(curClickType, -1);
    curClickType = M3BoostType::None;
    UnLockBoosts();
}

void BoostCtrl::OnBoostAddClick(M3BoostType type) {
    if (node().FindAbove<DemoCtrl>()) return SuccessAdd(type);
    Match3GameItemWindow::Instance().OpenWindow(type, SuccessAdd);
}

void BoostCtrl::SuccessAdd(M3BoostType type) {
    BoostIcon::AddBoostCount(type, GetADBoostCount(type));
    // The stock is added even if the bar no longer exists; only the redraw needs it.
    if (Instance) Instance->UnLockBoosts();
}

Sprite BoostCtrl::GetIcon(M3BoostType type) const {
    for (const Handle<BoostIcon>& icon : boostList) {
        if (icon->type == type) return icon->Get<Image>("Icon").sprite;
    }
    return {};
}

void BoostCtrl::LockBoosts() const {
    for (const Handle<BoostIcon>& icon : boostList) {
        if (icon->type == curClickType) {
            icon->ShowArmed();
        } else {
            icon->LockBoost();
        }
    }
}

void BoostCtrl::UnLockBoosts() const {
    for (const Handle<BoostIcon>& icon : boostList) icon->UnLockBoost();
}

}  // namespace egg_match
