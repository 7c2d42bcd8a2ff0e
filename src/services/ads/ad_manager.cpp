/*
 * Decides when an interstitial may be shown and carries rewarded requests to AdsHandler, whose
 * signals come back here to update counts, flags and callbacks. Two timers guard interstitials:
 * the quiet time after opening runs down first in OnFrame, and only then does the spacing interval
 * count up. Init has to come before the rest, since it binds the saved counters, starts the timers
 * and subscribes to the handler. Banner calls pass straight through.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

#include "framework/save/local_save.h"
#include "services/ads/ads_handler.h"
#include "services/sdk/sdk_bundle.h"

namespace Zentra {
namespace {

using Bundles::Internal::AdsHandler;

constexpr const char* rewardCountKey = "PLAYER_AD_COUNT";
constexpr const char* interstitialCountKey = "PLAYER_INTERSTITIAL_AD_COUNT";
constexpr const char* firstOpenKey = "AD_IS_FIRST_OPEN";

}  // namespace

// The keys are bound before StartSpacing, which reads the first-open flag, and the signals are
// connected before the handler starts, so that no early event goes unheard.
void AdManager::Init() {
    m_rewardAdCount.SetKey(rewardCountKey, 0, SaveRule::Count());
    m_intertitialAdCount.SetKey(interstitialCountKey, 0, SaveRule::Count());
    m_isFirstOpen.SetKey(firstOpenKey, 1);
    StartSpacing();

    AdsHandler& handler = AdsHandler::Instance();
    handler.OnInterCloseEvent.Add(this, &AdManager::OnInterClose);
    handler.OnInterFailedToShowEvent.Add(this, &AdManager::OnInterFailedToShow);
    handler.OnRVCloseEvent.Add(this, &AdManager::OnRVClose);
    handler.OnRVRewardUserEvent.Add(this, &AdManager::OnRVRewardUser);
    handler.OnRVFailedToShowEvent.Add(this, &AdManager::OnRVFailedToShow);
    handler.Init();
}

void AdManager::StartSpacing() {
    interIntervalTime = SDKBundle::GetInterIntervalTime();
    if (SDKBundle::IsEnableOpenIntervalTime()) {
        cutdownOpenTime =
            IsFirstOpen() ? SDKBundle::GetFirstOpenInterIntervalTime() : SDKBundle::GetOpenInterIntervalTime();
        interIntervalTime = cutdownOpenTime;
        // Cleared and saved at once, so the longer-lived choice between the two opening intervals
        // does not depend on how this session ends. With the opening interval switched off, the
        // flag stays as it was.
        SetIsFirstOpen(false);
        LocalSave::SaveData();
    }
    // Starts the count already full. Without a quiet time the first frame makes the spacing ready.
    // With a quiet time of 20 s and a normal interval of 30 s, the count starts at 20 and needs
    // about 10 s more once the quiet time ends.
    curInterTime = interIntervalTime;
}

void AdManager::OnFrame() {
    interLogEvent.Update();
    rewardLogEvent.Update();

    // Before the ready test: a forced request readies the spacing, and must not freeze the cool-down by that.
    if (cutdownOpenTime > 0) {
        cutdownOpenTime -= Clock::Delta();
        if (cutdownOpenTime > 0) return;
        cutdownOpenTime = 0;
        interIntervalTime = SDKBundle::GetInterIntervalTime();
    }
    // Once ready, the count stands still until ResetInterTime, however long no interstitial is
    // asked for.
    if (isReadyInterTime) return;
    curInterTime += Clock::Delta();
    if (curInterTime >= interIntervalTime) {
        curInterTime = 0;
        isReadyInterTime = true;
    }
}

void AdManager::ShowInterstitialAD() {
    if (cutdownOpenTime > 0) {
        Log::Info("【Skip Inter! CutDown Open Time");
    } else if (!isReadyInterTime) {
        Log::Info("【Skip Inter! Interval Time");
    } else if (IsInterstitialADReady()) {
        AdsHandler::Instance().ShowInterstitialAD();
        SetInterstitialAdCount(InterstitialAdCount() + 1);
        LogAdCount("Interstitial", InterstitialAdCount());
        // Restarted at showing and again in OnInterClose, so the interval is measured from the
        // close, not from the start of the advertisement.
        ResetInterTime();
        IsPlayingAD = true;
    } else if (interLogEvent.IsReadyLogEvent()) {
        // Holds back the next report of a missing interstitial for the delay of WaitLogEvent, so
        // repeated requests do not flood analytics.
        interLogEvent.AddDelayTime();
        AdsHandler::Report({"ad_Total_Interstitial_Not_Load"});
    }
}

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::Instance().IsInterstitialADReady();
}

// Applies the same three tests as ShowInterstitialAD, but without logging or reporting.
bool AdManager::IsInterstitialCanShow() const {
    return cutdownOpenTime <= 0 && isReadyInterTime && IsInterstitialADReady();
}

void AdManager::ResetInterTime() {
    curInterTime = 0;
    isReadyInterTime = false;
}

void AdManager::OnInterClose() {
    IsPlayingAD = false;
    ResetInterTime();
}

// The callbacks are stored only when an advertisement is ready; otherwise neither is kept nor run.
// The click report shares its delay with the not-loaded report, so clicks in the seconds after a
// miss are not reported.
void AdManager::ShowRewardAD(const std::string& adName, Action done, Action failed) {
    const std::string prefix = "ad_" + adName + "_Reward_";
    if (rewardLogEvent.IsReadyLogEvent()) AdsHandler::Report({prefix + "BtnClick"});

    if (IsRewardADReady()) {
        AdName = adName;
        rewardDoneCallBack = std::move(done);
        rewardFailedCallBack = std::move(failed);
        AdsHandler::Report({prefix + "Showed"});
        AdsHandler::Report({"ad_aa_Reward_Showed:" + prefix + "Showed"});
        AdsHandler::Instance().ShowRewardAD();
        IsPlayingAD = true;
    } else if (rewardLogEvent.IsReadyLogEvent()) {
        rewardLogEvent.AddDelayTime();
        AdsHandler::Report({"ad_Total_Reward_Not_Load"});
        AdsHandler::Report({prefix + "Not_Load"});
    }
}

bool AdManager::IsRewardADReady() const {
    return AdsHandler::Instance().IsRewardADReady();
}

void AdManager::OnRVRewardUser() {
    SetRewardAdCount(RewardAdCount() + 1);
    LogAdCount("Reward", RewardAdCount());
    AdsHandler::Report({"ad_" + std::exchange(AdName, {}) + "_Reward_Done"});
    Invoke(delayRewardTime, [this] {
        // The callback is moved out before it runs, so it runs once and may itself request another
        // rewarded advertisement. Resetting the spacing afterwards keeps an interstitial from
        // following straight on a reward.
        if (const Action done = std::exchange(rewardDoneCallBack, {})) done();
        ResetInterTime();
    });
}

void AdManager::OnRVFailedToShow() {
    AdsHandler::Report({"ad_" + AdName + "_Reward_FailedShow"});
    if (const Action failed = std::exchange(rewardFailedCallBack, {})) failed();
    IsPlayingAD = false;
}

// Only the listed counts are sent: the 5th interstitial gives ad_Interstitial_Count_5, the 6th
// gives nothing.
void AdManager::LogAdCount(const char* kind, int count) {
    if (std::ranges::count(adCountList, count) > 0)
        SDKBundle::TrackCampaignEvent(Format("ad_{0}_Count_{1}", kind, count));
}

void AdManager::ShowBannerAD() {
    AdsHandler::Instance().ShowBanner();
}

void AdManager::HideBannerAD() {
    AdsHandler::Instance().HideBanner();
}

void AdManager::DestoryannerAD() {
    AdsHandler::Instance().DestroyBanner();
}

float AdManager::GetBannerHeigh() const {
    return AdsHandler::Instance().GetBannerHeigh();
}

bool AdManager::IsBannerADReady() const {
    return AdsHandler::Instance().IsBannerLoad;
}

}  // namespace Zentra
