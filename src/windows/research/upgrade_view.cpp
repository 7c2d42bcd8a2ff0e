/*
 * Shows one upgrade line in a list cell that can be given another line at any time through
 * SetData. Refresh draws what depends on level and balance, while name, icon and description are
 * set only when the line changes. The two buttons raise the line by payment or by advertisement;
 * neither handler redraws the row, so new values appear with the next Refresh or SetData.
 */
#include "windows/research/upgrade_view.h"

#include "economy/research/upgrade_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"
#include "windows/research/upgrade_window.h"

namespace {

// Works on the line rather than the cell, so the advertisement's callback can use it after the
// cell has moved on.
void Raise(UpgradeInfo& line, bool isFree) {
    SoundMgr::PlaySound("cost");
    line.Upgrade(isFree);
    SettingsMgr::Vibrate(HapticType::LightImpact);
}

}  // namespace

void UpgradeView::OnCreate() {
    const Node& bg = At("BG");
    imgLock = At("unactive");
    imgOver = bg.At("over");
    imgIcon = bg.Get<Image>("icon");
    txtLv = bg.Get<Label>("txtLv");
    txtName = bg.Get<Label>("txtName");
    txtDesc = bg.Get<Label>("txtDesc");
    imgFill = bg.Get<Image>("fillBg/fill");
    txtFill = bg.Get<Label>("fillBg/Text");
    btnUpgrade = bg.Get<Button>("Btns/btnUpgrade");
    trBtnUnactive = btnUpgrade->At("unactive");
    txtCost = btnUpgrade->Get<Label>("txtCount");
    btnFree = bg.Get<Button>("Btns/btnAds");
    txtFreeCount = btnFree->Get<Label>("txtCount");

    // Refresh leaves this button alone for lines that are not Common, so it has to start hidden.
    // That holds as long as a cell gets lines of one type, as it does from its UpgradePanel.
    btnFree->SetActive(false);
    Util::AddListener(*btnUpgrade, this, &UpgradeView::OnUpgradeClick, false);
    Util::AddListener(*btnFree, this, &UpgradeView::OnFreeClick, false);
}

void UpgradeView::SetData(UpgradeInfo& info) {
    upgradeInfo = &info;
    const RefUpgrade& row = *info.refUpgrade;
    // Skipped when the same line is set again, so anything that changes with the level belongs in
    // Refresh.
    if (std::exchange(curUpgradeID, row.Index) != row.Index) {
        Util::SetText(txtName, row.Name);
        Util::SetSprite(*imgIcon, row.Icon);
        Util::SetText(txtDesc, row.Desc, info.GetProfitStr(1));
    }
    Refresh();
    SetActive(true);
}

void UpgradeView::Refresh() {
    const UpgradeInfo& line = *upgradeInfo;
    Util::SetText(txtLv, "LV {0}", line.Lv());
    imgOver->SetActive(line.IsMax());
    btnUpgrade->SetActive(!line.IsMax());
    imgFill->fill = line.GetLvProgress();
    // At level 0 the bar carries no text.
    txtFill->SetText(line.Lv() > 0 ? line.GetProfitStr(0) : "");
    txtCost->SetText(AcNumMgr::ACNum(line.GetCost()));
    trBtnUnactive->SetActive(!line.CanUpgrade());
    imgLock->SetActive(!line.IsUnLock());

    if (line.refUpgrade->UpgradeType != UpgradeType::Common) return;
    const int freeCount = line.CanFreeUpgradeCount();
    btnFree->SetActive(freeCount > 0);
    if (freeCount > 0) Util::SetText(txtFreeCount, "level+{0}", freeCount);
}

// A row stays wired while its window fades and no longer follows the balance, so both buttons ask afresh.
void UpgradeView::OnUpgradeClick() {
    if (!WindowMgr::IsOpen<UpgradeWindow>()) return;
    // A click on an upgrade that is not possible still gets its sound, but changes nothing.
    if (!upgradeInfo->CanUpgrade()) return SoundMgr::PlaySound("click");
    Raise(*upgradeInfo, false);
}

void UpgradeView::OnFreeClick() {
    if (!WindowMgr::IsOpen<UpgradeWindow>()) return;
    // By the time of the reward this cell may show another line.
    ZTAdMgr::Instance().ShowRewardAD(ADType::FreeUpgrade, [line = upgradeInfo] {
        // The line may have reached its maximum while the advertisement ran, so this is tested
        // when the reward arrives.
        if (!line->IsMax()) Raise(*line, true);
    });
}
