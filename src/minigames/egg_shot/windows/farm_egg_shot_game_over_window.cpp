/*
 * Settles a battle that has just ended. The result is stored before the window opens, since
 * OnPreOpen picks the panel by it and fixes the reward that Collect later pays, once or tenfold.
 * Every way out goes through CloseWin, which ends the fight and then closes the window.
 */
#include "minigames/egg_shot/windows/farm_egg_shot_game_over_window.h"

#include "economy/currency_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "services/ads/zt_ad_mgr.h"

namespace EggShot {

void FarmEggShotGameOverWindow::OpenWindow(bool success) {
    Instance().isSuccess = success;
    WindowMgr::OpenWindow<FarmEggShotGameOverWindow>();
}

void FarmEggShotGameOverWindow::InitCtrl() {
    successTr = At("Root/BG");
    txtReward = successTr->Get<Label>("iconBg/txtCash");
    btnCollect = successTr->Get<Button>("btnOK");
    btnCollectAD = successTr->Get<Button>("btnAD");
    failTr = At("Root/BG_Lose");
    btnClose = failTr->Get<Button>("btnClose");
}

void FarmEggShotGameOverWindow::OnPreOpen() {
    reward = EggShotMgr::GetTotalReward();
    // A lost battle fills the reward label too, but on the panel that stays hidden.
    txtReward->SetText(AcNumMgr::ACNum(reward));
    successTr->SetActive(isSuccess);
    failTr->SetActive(!isSuccess);
}

void FarmEggShotGameOverWindow::InitMsg() {
    // A fresh object for each opening: an advertisement asked for in an earlier one finds its own
    // owner gone, even if the window is open again.
    opening = std::make_unique<Tracked>();
    Listen(*btnCollect, &FarmEggShotGameOverWindow::OnCollectClick);
    Listen(*btnCollectAD, &FarmEggShotGameOverWindow::OnCollectADClick);
    Listen(*btnClose, &FarmEggShotGameOverWindow::OnCloseClick, false);
}

void FarmEggShotGameOverWindow::OnCollectClick() {
    SoundMgr::PlaySound("click");
    Collect(1);
}

void FarmEggShotGameOverWindow::OnCollectADClick() {
    SoundMgr::PlaySound("click");
    ZTAdMgr::Instance().ShowRewardAD(ADType::ESCollect, [this, asker = Owner(opening.get())] {
        if (asker.Alive()) SuccessAD();
    });
}

void FarmEggShotGameOverWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    CloseWin(true);
}

void FarmEggShotGameOverWindow::Collect(int mul) {
    SoundMgr::PlaySound("cost");
    // A reward of 200 pays 200, or 2000 after the advertisement.
    CurrencyMgr::Instance().AddCoin(reward * mul);
    // A plain collect is followed by an interstitial; one multiplied by a rewarded advertisement
    // is not.
    CloseWin(mul == 1);
    Send::SendMsg<SendType::ShowFlyCoin>(CurrencyType::Cash, node().Position(), mul > 1 ? manyCoins : fewCoins);
}

void FarmEggShotGameOverWindow::CloseWin(bool playInter) {
    EggShotCtrl::Instance().StartFight(false, nullptr);
    CloseWindow();
    if (playInter) PlayInter();
}

void FarmEggShotGameOverWindow::PlayInter() {
    ZTAdMgr::Instance().ShowInterstitialAD("EggShotCollect", true);
}

}  // namespace EggShot
