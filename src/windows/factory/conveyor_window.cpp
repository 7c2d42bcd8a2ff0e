/*
 * Offers a conveyor skin for a rewarded advertisement. OpenWindow stores the skin and the
 * interstitial flag in the single instance, then opens; OnPreOpen draws the current and the
 * offered skin and calls RefreshTime, which OnFrame repeats about once a second. The window closes
 * when the time is up, when the player declines, or when the reward unlocks the skin.
 */
#include "windows/factory/conveyor_window.h"

#include "economy/factories/factory_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

void ShowSkin(Image& image, int skinID) {
    // Pads the number to two digits: skin 3 gives "conveyor_03".
    Util::SetSprite(image, Format("conveyor_{0:00}", skinID));
}

}  // namespace

void ConveyorWindow::OpenWindow(FactorySkinInfo* skinInfo, bool showInterAD) {
    // Also covers the overload by number, which passes on the result of GetSkinInfo unchecked.
    if (!skinInfo) return;
    Instance().skinInfo = skinInfo;
    Instance().showInterAD = showInterAD;
    WindowMgr::OpenWindow<ConveyorWindow>();
}

void ConveyorWindow::OpenWindow(int skinID, bool showInterAD) {
    OpenWindow(FactoryMgr::Instance().GetSkinInfo(skinID), showInterAD);
}

void ConveyorWindow::InitCtrl() {
    const Node& bg = At("Root/BG");
    btnClose = bg.Get<Button>("btnClose");
    imgCurIcon = bg.Get<Image>("BG/imgCurIcon");
    imgNextIcon = bg.Get<Image>("BG/imgNextIcon");
    btnReplace = bg.Get<Button>("btnReplace");
    txtTime = btnReplace->Get<Label>("txtTime");
}

void ConveyorWindow::OnPreOpen() {
    if (const FactoryInfo* factory = FactoryMgr::Instance().GetCurInfo())
        ShowSkin(*imgCurIcon, factory->ConveyorSkinID());
    if (skinInfo) ShowSkin(*imgNextIcon, skinInfo->index);
    RefreshTime();
}

void ConveyorWindow::InitMsg() {
    Listen(*btnClose, &ConveyorWindow::OnCloseClick);
    Listen(*btnReplace, &ConveyorWindow::OnReplaceClick);
}

void ConveyorWindow::OnFrame() {
    curRefreshTime += Clock::Delta();
    if (curRefreshTime >= maxRefreshTime) RefreshTime();
}

void ConveyorWindow::RefreshTime() {
    // Starts a full interval after any refresh, the one in OnPreOpen included.
    curRefreshTime = 0;
    const int seconds = FactoryMgr::Instance().GetSkinSaveTime();  // also 0 when the offer ended between two looks
    // 125 seconds read "02:05".
    txtTime->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
    if (seconds <= 0) CloseWindow();
}

void ConveyorWindow::OnReplaceClick() {
    SoundMgr::PlaySound("click");
    if (!skinInfo) return;
    // An offer that runs out during the advertisement is still honoured.
    ZTAdMgr::Instance().ShowRewardAD(ADType::ConveyorSkin, [skinID = skinInfo->index] {
        // Only the skin's number is captured and the skin is looked up again, as by now the window
        // may have closed or hold another offer.
        FactoryMgr& factories = FactoryMgr::Instance();
        factories.UnlockSkin(factories.GetSkinInfo(skinID));
        WindowMgr::CloseWindow<ConveyorWindow>();
    });
}

void ConveyorWindow::OnCloseClick() {
    SoundMgr::PlaySound("click");
    if (showInterAD) ZTAdMgr::Instance().ShowInterstitialAD("ConveyorSkin", true);
    CloseWindow();
}
