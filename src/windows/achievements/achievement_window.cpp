/*
 * Binds the goals from AchievementMgr to a recycling list and shows a reward panel after a claim.
 * Confirming the panel hides it and asks for an interstitial.
 */
#include "windows/achievements/achievement_window.h"

#include "economy/achievements/achievement_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "framework/settings/sound_mgr.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/achievements/achievement_view.h"

void AchievementWindow::ShowComplete(AnimalType type, float profit) {
    AchievementView::ShowReward(txtTip, type, profit);
    completeTr->SetActive(true);
    scroll->Refill();
}

void AchievementWindow::InitCtrl() {
    btnClose = Get<Button>("Root/BG/btnClose");
    completeTr = At("Root/Complete");
    completeTr->SetActive(false);
    txtTip = completeTr->Get<Label>("txtTip");
    btnOK = completeTr->Get<Button>("btnOK");
    scroll = Get<RecyclingList>("Root/BG/achievementBg/Scroll");
    // Rows are numbered from 1, so row 1 shows dataList[0]. The callback reads the member at each
    // fill and so follows a list replaced in OnPreOpen.
    scroll->Init([this](Node& row, int number) { row.GetOrAdd<AchievementView>().SetData(*dataList[number - 1]); });
}

void AchievementWindow::OnPreOpen() {
    dataList = AchievementMgr::Instance().GetDataList();
    // The list is fetched first, since filling a row indexes into it and the count must match.
    scroll->SetCount(dataList.size());
    scroll->Refill();
}

void AchievementWindow::InitMsg() {
    Listen(*btnClose, &AchievementWindow::ClickAndClose);
    Listen(*btnOK, &AchievementWindow::OnOKClick);
}

void AchievementWindow::OnOKClick() {
    SoundMgr::PlaySound("click");
    completeTr->SetActive(false);
    ZTAdMgr::Instance().ShowInterstitialAD("Achievement", true);
}
