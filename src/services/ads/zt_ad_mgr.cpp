/*
 * Connects game code to AdManager and adds what the game needs around it: close actions, reward
 * counts per floor, and the banner's visible state. Requests go down through AdManager, and
 * results return through the callbacks and the AdsHandler signals joined in Init. The showBanner
 * flag ties the banner together: it stops the polling in OnUpdate and decides the height that
 * BannerAdaptProxy leaves free.
 */
#include "services/ads/zt_ad_mgr.h"

#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/ui/msg_tip_window.h"
#include "framework/ui/window_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_handler.h"
#include "services/sdk/sdk_bundle.h"

using Zentra::AdManager;
using Zentra::Bundles::Internal::AdsHandler;

namespace {

constexpr const char* rewardCountKey = "FloorRewardADCount";
constexpr const char* lastFloorKey = "ADLastFloor";

}  // namespace

void ZTAdMgr::InitData() {
    m_rewardADCount.SetKey(rewardCountKey, 0, SaveRule::Count());
    m_adLastFloor.SetKey(lastFloorKey, 1);
}

void ZTAdMgr::Init() {
    InitData();
    AdsHandler::Instance().OnInterCloseEvent.Add(this, &ZTAdMgr::OnInterClose);
    AdsHandler::Instance().OnBannerLoadEvent.Add(this, &ZTAdMgr::OnBannerLoadEvent);
}

// Tries again every 5 s until a banner is up, which covers attempts refused because the shop was
// open or nothing was loaded.
void ZTAdMgr::OnUpdate() {
    if (showBanner || !IsEnableBannerAd()) return;
    bannerTime += Clock::Delta();
    if (bannerTime < checkBannerTime) return;
    bannerTime = 0;
    ShowBannerAD();
}

void ZTAdMgr::ShowRewardAD(ADType adType, Action doneCallBack) {
    lastADType = adType;
    // The request still goes on after the tip, so that AdManager can report the miss.
    if (!IsRewardADReady()) MsgTipWindow::Instance().ShowTip("AD not ready");
    rewardDoneCallBack = std::move(doneCallBack);
    AdManager::Instance().ShowRewardAD(
        EnumName(adType), [this] { SuccessRewardAD(); }, [this] { FailedRewardAD(); });
}

void ZTAdMgr::SuccessRewardAD() {
    // Runs before the count is raised. If the reward unlocks a floor and so calls
    // SendRewardADCount, the count drops to 0 and then becomes 1, and the event carries the new
    // floor's number.
    if (const Action done = std::exchange(rewardDoneCallBack, {})) done();
    SetFloorRewardADCount(FloorRewardADCount() + 1);
    TrackEvent("Floor_RewardAD_Event:" + NumberText(ADLastFloor(), "0000"));
}

bool ZTAdMgr::IsRewardADReady() const {
    return AdManager::Instance().IsRewardADReady();
}

void ZTAdMgr::ShowInterstitialAD(const std::string& typeName, bool force, Action closeAction) {
    interCloseAction = std::move(closeAction);
    AdManager& ads = AdManager::Instance();
    // A forced request skips the spacing unless the configuration keeps the cool-down on. The
    // quiet time after opening still holds, because AdManager tests it separately.
    if (force && !JsonMgr::Instance().jsonInfo.interad_cd_enable) {
        ads.ResetInterTime();
        ads.isReadyInterTime = true;
    }
    if (!ads.isReadyInterTime) {
        Log::Info("【Skip Inter!】 {} ready: False", typeName);
        // Nothing will be shown, so the close action runs now and the caller's flow goes on.
        OnInterClose();
        return;
    }
    if (IsInterADReady()) TrackEvent("ad_" + typeName + "_Interstitial_Show");
    ads.ShowInterstitialAD();
}

void ZTAdMgr::OnInterClose() {
    // A copy, since the action may request the next interstitial.
    if (const Action close = interCloseAction) close();
}

bool ZTAdMgr::IsInterADReady() const {
    return AdManager::Instance().IsInterstitialADReady();
}

bool ZTAdMgr::IsInterADTimeReady() const {
    return AdManager::Instance().isReadyInterTime;
}

bool ZTAdMgr::inWatchAD() const {
    return AdManager::Instance().IsPlayingAD;
}

bool ZTAdMgr::AdTakesPresses() const {
    return inWatchAD() && AdsHandler::Instance().AdTakesPresses();
}

void ZTAdMgr::ShowBannerAD() {
    if (WindowMgr::IsOpen("ShopWindow")) return;
    if (IsBannerADReady()) {
        // Set before the message, since listeners ask for GetBannerHeight while handling it and
        // would get 0 otherwise.
        showBanner = true;
        Send::SendMsg<SendType::OnBannerShow>(true);
    }
    // Requested even when no banner is loaded; showBanner then stays false, so the layout keeps
    // its place and OnUpdate keeps trying.
    AdManager::Instance().ShowBannerAD();
}

void ZTAdMgr::HideBanner() {
    // Cleared before the message so that listeners read a height of 0 and move back. It also lets
    // OnUpdate start trying again while banners are enabled.
    showBanner = false;
    AdManager::Instance().HideBannerAD();
    Send::SendMsg<SendType::OnBannerShow>(false);
}

void ZTAdMgr::OnBannerLoadEvent() {
    if (!showBanner) ShowBannerAD();
}

float ZTAdMgr::GetBannerHeight() const {
    return showBanner ? AdManager::Instance().GetBannerHeigh() : 0;
}

bool ZTAdMgr::IsBannerADReady() const {
    return AdManager::Instance().IsBannerADReady();
}

bool ZTAdMgr::IsEnableBannerAd() const {
    return SDKBundle::IsEnableAndroidBannerAd();
}

void ZTAdMgr::SendRewardADCount(int floorID) {
    SetADLastFloor(floorID);
    SetFloorRewardADCount(0);
}

void ZTAdMgr::TrackEvent(const std::string& eventName) {
    SDKBundle::TrackCustomEvent(eventName);
}
