/*
 * Shows what a level's battle costs and pays, then starts it in one of two ways. OpenWindow stores
 * the level and its row first, because Refresh reads them as the window opens. Diamonds are taken
 * before the fight starts, while the advertisement path starts it without a charge. Both end in
 * StartBattle.
 */
#include "minigames/egg_shot/windows/farm_egg_shot_level_window.h"

#include "economy/currency_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/egg_shot/ref_egg_shot_level.h"
#include "services/ads/zt_ad_mgr.h"

namespace EggShot {

void FarmEggShotLevelWindow::OpenWindow(int lv) {
    FarmEggShotLevelWindow& window = Instance();
    window.curLv = lv;
    window.refLevel = RefEggShotLevel::GetRef(lv);
    // A level without a row opens nothing.
    if (window.refLevel) WindowMgr::OpenWindow<FarmEggShotLevelWindow>();
}

void FarmEggShotLevelWindow::InitCtrl() {
    const Node& bg = At("Root/bg");
    txtLevel = bg.Get<Label>("txtLevel");
    txtPlayerPower = bg.Get<Label>("Anim/Player/bgPower/txtPower");
    txtEnemyPower = bg.Get<Label>("Anim/Enemy/bgPower/txtPower");
    txtReward = bg.Get<Label>("txtCount");
    btnBattle = bg.Get<Button>("Battle/btnBattle");
    imgBattleUnactive = btnBattle->At("Unactive");
    txtBattleCost = btnBattle->Get<Label>("txtCount");
    btnBattleAD = bg.Get<Button>("Battle/btnBattleAD");
    btnClose = bg.Get<Button>("btnClose");
}

void FarmEggShotLevelWindow::InitMsg() {
    // ClearMsg drops it, so the callback of an advertisement from an earlier opening cannot start
    // the level chosen in a later one.
    opening = std::make_unique<Tracked>();
    Listen(*btnBattle, &FarmEggShotLevelWindow::OnBattleClick);
    Listen(*btnBattleAD, &FarmEggShotLevelWindow::OnBattleADClick);
    Listen(*btnClose, &FarmEggShotLevelWindow::ClickAndClose);
}

void FarmEggShotLevelWindow::Refresh() {
    Util::SetText(txtLevel, "Level {0}", curLv);
    txtReward->SetText(AcNumMgr::ACNum(EggShotMgr::GetTotalReward()));
    const double cost = EggShotMgr::GetBattleCost(curLv);
    txtBattleCost->SetText(AcNumMgr::ACNum(cost));
    // Only the look changes here: OnBattleClick does its own check and refuses. A balance equal to
    // the cost is enough.
    imgBattleUnactive->SetActive(cost > CurrencyMgr::Instance().Diamond());

    const double playerPower = EggShotMgr::GetPower(EggShotCtrl::Instance().playerMaxLv);
    // Counts all five places at the strongest chicken's level, so it is not a sum over the actual
    // team.
    txtPlayerPower->SetText(AcNumMgr::ACNum(playerPower * EggShotMgr::maxPlayer));
    if (!refLevel) return;
    // With a power of 100, a DifficultMul of 1.2 and three enemies, the label stands for 360.
    const double enemyPower = EggShotMgr::GetPower(refLevel->EnemyMaxLv) * refLevel->DifficultMul;
    txtEnemyPower->SetText(AcNumMgr::ACNum(enemyPower * static_cast<double>(refLevel->EnemyTeam.size())));
}

void FarmEggShotLevelWindow::OnBattleClick() {
    SoundMgr::PlaySound("click");
    const double cost = EggShotMgr::GetBattleCost(curLv);
    if (cost > CurrencyMgr::Instance().Diamond()) return MsgTipWindow::ShowTip("Not much diamonds");
    CurrencyMgr::Instance().AddDiamond(-cost);
    StartBattle();
}

void FarmEggShotLevelWindow::OnBattleADClick() {
    SoundMgr::PlaySound("click");
    ZTAdMgr::Instance().ShowRewardAD(ADType::ESBattle, [this, asker = Owner(opening.get())] {
        if (asker.Alive()) StartBattle();
    });
}

void FarmEggShotLevelWindow::StartBattle() {
    EggShotCtrl::Instance().StartFight(true, refLevel);
    CloseWindow();
}

}  // namespace EggShot
