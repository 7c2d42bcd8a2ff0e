/*
 * Fills one window for two uses, chosen by showUpgrade: presenting a card that pops up with
 * confetti, or offering to upgrade it. OpenWindow stores the card and the mode on the shared
 * instance before the window opens, because OnPreOpen and OnOpen read both. In the upgrade form a
 * click raises the card and runs Refresh again, so the window stays open for the next level.
 */
#include "windows/managers/manager_info_window.h"

#include "engine/render/effects/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "factory_scene/boards/card_portrait.h"
#include "framework/settings/sound_mgr.h"
#include "services/ads/zt_ad_mgr.h"

void ManagerInfoWindow::OpenWindow(ManagerCardInfo* card, bool upgradeForm) {
    ManagerInfoWindow& window = Instance();
    // Only the pointer is kept, so the card has to outlive the window's use of it.
    window.cardInfo = card;
    window.showUpgrade = upgradeForm;
    WindowMgr::OpenWindow<ManagerInfoWindow>();
}

void ManagerInfoWindow::InitCtrl() {
    bg = At("Root/BG");
    btnClose = bg->Get<Button>("btnClose");
    btnUpgrade = bg->Get<Button>("btnHire");
    imgUnactive = bg->At("btnHire/unactive");
    txtUpgrade = bg->Get<Label>("btnHire/txtCount");
    imgIconBG = bg->Get<Image>("iconChar");
    txtName = bg->Get<Label>("title");
    txtLv = bg->Get<Label>("iconChar/Text");
    skillList = ManagerCardSkillView::BindAll(bg->At("skills"));
}

void ManagerInfoWindow::OnPreOpen() {
    // A presented card starts at scale 0 so that OnOpen can grow it to 1; the upgrade form skips
    // that tween and must start at full size.
    bg->SetLocalScale(showUpgrade ? 1.f : 0.f);
    Refresh();
}

void ManagerInfoWindow::OnOpen() {
    if (showUpgrade) return;
    Tween::Scale(*bg, 1.f, popTime);
    Cheer();
}

void ManagerInfoWindow::InitMsg() {
    Listen(*btnClose, &ManagerInfoWindow::ClickAndClose);
    Listen(*btnUpgrade, &ManagerInfoWindow::OnUpgradeClick);
}

void ManagerInfoWindow::Refresh() {
    if (!cardInfo) return;
    ShowCardPortrait(*imgIconBG, *cardInfo);
    imgUnactive->SetActive(showUpgrade && !cardInfo->CanUpgrade());
    Util::SetText(txtName, cardInfo->refCard->Name);
    Util::SetText(txtLv, "LV {0}", cardInfo->Lv());
    Util::SetText(txtUpgrade, showUpgrade ? "Upgrade" : "Get");
    ManagerCardSkillView::ShowAll(skillList, *cardInfo, showUpgrade);
}

void ManagerInfoWindow::Cheer() {
    Get<ParticleSystem>("Root/confetti").Play();
}

void ManagerInfoWindow::OnUpgradeClick() {
    SoundMgr::PlaySound("click");
    // Without the upgrade form the same button reads "Get" and merely closes the window.
    if (!showUpgrade) return CloseWindow();
    if (!cardInfo || !cardInfo->CanUpgrade()) return;
    cardInfo->Upgrade();
    Refresh();
    Cheer();
    ZTAdMgr::Instance().ShowInterstitialAD("MgrCardUpgrade", true);
}
