/*
 * Drives the advertisement service through a loop of load, show and load again, and turns its
 * events into signals and analytics reports. Init starts the service; once that answers, one
 * listener sorts events by format into three handlers, and the first loads go out. Full-screen
 * formats reload after closing or failing to show, and wait longer after each failed load.
 * AdManager and ZTAdMgr subscribe to the signals, which are emitted before the reload that follows
 * them.
 */
#include "services/ads/ads_handler.h"

#include <algorithm>

#include "engine/core/input.h"
#include "platform/ad_service.h"
#include "platform/consent_service.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/zt_sdk_time.h"
#include "services/sdk/sdk_bundle.h"

namespace Zentra::Bundles::Internal {
namespace {

using Analytics::AnalyticsManager;
using platform::AdFormat;
using Kind = platform::AdEvent::Kind;

constexpr float bannerGap = 10;  // design units between the banner and the interface
constexpr std::uint32_t bannerBackground = palette::white.Rgb();

/// 2, 4, 8 ... seconds, up to 64.
float RetryDelay(int attempt) {
    // Attempt 1 waits 2 s, attempt 3 waits 8 s, and attempt 6 or later 64 s. The cap also keeps
    // the shift within the range of int after a long run of failures.
    constexpr int maxDoublings = 6;
    return static_cast<float>(1 << std::min(attempt, maxDoublings));
}

void ReportShown(const char* adType, const char* minutesEvent, const char* shownEvent) {
    const int minutes = ZTSDKTime::Instance().CountMinutes();
    // The minute count is sent only during the early minutes, the last of them included; the shown
    // event itself goes out every time, to three destinations.
    if (minutes <= ZTSDKTime::earlyMinutes) AdsHandler::Report({minutesEvent, NumberText(minutes)});
    AdsHandler::Report({shownEvent});
    AnalyticsManager::TrackAdShown(adType, shownEvent);
    SDKBundle::TrackCampaignEvent(shownEvent);
}

}  // namespace

// Consent is read once, here, and handed over with the setup, so it must be settled before this
// call.
void AdsHandler::Init() {
    platform::AdSetup setup;
    setup.key = SDKBundle::GetSDKKey();
    setup.hasUserConsent = platform::Consent().HasConsent();
    platform::Ads().Initialize(setup, [self = Handle(this)] { self->OnServiceInitialized(); });
    Log::Info("【Ads Initialized】");
}

// The listener is added before the first loads, so that their results cannot arrive unheard. The
// banner is loaded only when its switch is on.
void AdsHandler::OnServiceInitialized() {
    platform::Ads().AddListener([self = Handle(this)](const platform::AdEvent& ad) {
        switch (ad.format) {
            case AdFormat::Interstitial: return self->OnInterstitialEvent(ad);
            case AdFormat::Rewarded: return self->OnRewardedEvent(ad);
            case AdFormat::Banner: return self->OnBannerEvent(ad);
        }
    });
    LoadInterstitial();
    LoadRewardedAd();
    if (SDKBundle::IsEnableAndroidBannerAd()) platform::Ads().Load(AdFormat::Banner, SDKBundle::GetBannerUnitID());
    if (SDKBundle::IsEnableDevMode()) platform::Ads().EnableDebugging();
}

void AdsHandler::Report(const EventValues& values) {
    SDKBundle::TrackCustomEvent("ad_aa_Total_Event", values);
}

void AdsHandler::LoadInterstitial() {
    OnInterLoadEvent.Emit();
    platform::Ads().Load(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
    Report({"ad_Total_Interstitial_Request"});
}

void AdsHandler::OnInterstitialEvent(const platform::AdEvent& ad) {
    switch (ad.kind) {
        case Kind::Loaded:
            OnInterLoadSucceedEvent.Emit();
            // A successful load ends the run of failures, so the next failure waits 2 s again.
            retryAttempt = 0;
            Report({"ad_Total_Interstitial_Loaded"});
            break;
        case Kind::LoadFailed:
            OnInterLoadFailEvent.Emit();
            // Incremented before use, so the first failure counts as attempt 1 and waits 2 s, the
            // second 4 s.
            Invoke(RetryDelay(++retryAttempt), [this] { LoadInterstitial(); });
            Report({"ad_Total_Interstitial_LoadFailed", ad.error});
            break;
        case Kind::DisplayFailed:
            OnInterFailedToShowEvent.Emit();
            // Loads again without a delay, since it was the showing that failed, not the load; if
            // this load fails too, the growing delay takes over.
            LoadInterstitial();
            Report({"ad_Total_Interstitial_FailedShow", ad.error});
            break;
        case Kind::Displayed:
            OnInterShownEvent.Emit();
            ReportShown("interstitial", "minutes_Ad_Interstitial", "ad_Total_Interstitial_Showed");
            break;
        case Kind::Hidden:
            // Listeners go first: AdManager clears its playing flag and restarts the spacing, and
            // ZTAdMgr runs the close action, before the next load is requested.
            OnInterCloseEvent.Emit();
            LoadInterstitial();
            break;
        case Kind::Clicked: OnInterClickEventEvent.Emit(); break;
        case Kind::Rewarded:
        case Kind::RevenuePaid: break;
    }
}

bool AdsHandler::IsInterstitialADReady() const {
    return platform::Ads().IsReady(AdFormat::Interstitial);
}

void AdsHandler::ShowInterstitialAD() {
    if (IsInterstitialADReady()) platform::Ads().Show(AdFormat::Interstitial);
}

void AdsHandler::LoadRewardedAd() {
    platform::Ads().Load(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
    Report({"ad_Total_Reward_Request"});
}

void AdsHandler::OnRewardedEvent(const platform::AdEvent& ad) {
    switch (ad.kind) {
        case Kind::Loaded:
            OnRVLoadSucceedEvent.Emit();
            retryRVAttempt = 0;
            Report({"ad_Total_Reward_Loaded"});
            break;
        case Kind::LoadFailed:
            OnRVLoadFailedEvent.Emit();
            Invoke(RetryDelay(++retryRVAttempt), [this] { LoadRewardedAd(); });
            Report({"ad_Total_Reward_LoadFailed", ad.error});
            break;
        case Kind::DisplayFailed:
            OnRVFailedToShowEvent.Emit();
            LoadRewardedAd();
            Report({"ad_Total_Reward_FailedShow", ad.error});
            break;
        case Kind::Displayed:
            OnRVShownEvent.Emit();
            ReportShown("rewarded video", "minutes_Ad_Reward", "ad_Total_Reward_Showed");
            break;
        // Earning the reward and closing the advertisement are separate events. The reward is
        // passed on here, while the next load waits for Hidden; a player who closes early causes
        // only the latter.
        case Kind::Rewarded:
            OnRVRewardUserEvent.Emit();
            Report({"ad_Total_Reward_Done"});
            break;
        case Kind::Hidden:
            OnRVCloseEvent.Emit();
            LoadRewardedAd();
            break;
        case Kind::Clicked: OnRVClickEevent.Emit(); break;
        case Kind::RevenuePaid: break;
    }
}

bool AdsHandler::IsRewardADReady() const {
    return platform::Ads().IsReady(AdFormat::Rewarded);
}

bool AdsHandler::AdTakesPresses() const {
    return platform::Ads().TakesPresses();
}

void AdsHandler::ShowRewardAD() {
    platform::Ads().Show(AdFormat::Rewarded);
}

void AdsHandler::OnBannerEvent(const platform::AdEvent& ad) {
    switch (ad.kind) {
        case Kind::Loaded:
            // Must be set before the signal: ZTAdMgr answers it by showing the banner and checks
            // this flag to decide whether the layout makes room.
            IsBannerLoad = true;
            OnBannerLoadEvent.Emit();
            // The exchange lets the background be set at the first load only.
            if (!std::exchange(IsSetBannerBG, true)) platform::Ads().SetBannerBackground(bannerBackground);
            Report({"ad_Total_Banner_Loaded"});
            break;
        case Kind::LoadFailed:
            // No retry is scheduled here, unlike for the full-screen formats.
            IsBannerLoad = false;
            OnBannerLoadFailEvent.Emit();
            Report({"ad_Total_Banner_LoadFailed", ad.error});
            break;
        case Kind::Clicked: OnBannerClickEvent.Emit(); break;
        case Kind::RevenuePaid:
            // Revenue stands for a banner actually seen, and is counted only once ShowBanner has
            // been called. Banners loaded in advance therefore add nothing.
            if (TryShowBanner) AnalyticsManager::TrackAdShown("banner", "ad_Total_Banner_Showed");
            break;
        default: break;
    }
}

void AdsHandler::ShowBanner() {
    TryShowBanner = true;
    platform::Ads().Show(AdFormat::Banner);
}

// The local service shows a banner even without a unit identifier, so the switch counts as well.
void AdsHandler::HideBanner() {
    if (!SDKBundle::GetBannerUnitID().empty() || SDKBundle::IsEnableAndroidBannerAd()) platform::Ads().HideBanner();
}

void AdsHandler::DestroyBanner() {
    platform::Ads().DestroyBanner();
}

// Includes the gap, so a banner 90 units high reserves 100. The height is asked for anew at each
// call, as it depends on the screen width.
float AdsHandler::GetBannerHeigh() const {
    return platform::Ads().BannerHeight(Screen::Width()) + bannerGap;
}

}  // namespace Zentra::Bundles::Internal
