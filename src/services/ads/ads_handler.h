#pragma once

#include "engine/core/signal.h"
#include "framework/core/scene_singleton.h"
#include "services/analytics/event_values.h"

namespace platform {
struct AdEvent;
}

namespace Zentra::Bundles::Internal {

/// Talks to the mediation service: keeps one advertisement of each kind loaded, and reports every step.
class AdsHandler : public SceneSingleton<AdsHandler> {
public:
    void Init();

    bool IsInterstitialADReady() const;
    void ShowInterstitialAD();
    bool IsRewardADReady() const;
    void ShowRewardAD();
    bool AdTakesPresses() const;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    float GetBannerHeigh() const;

    /// Sends one step of an advertisement's life to analytics.
    static void Report(const EventValues& values);

    bool IsBannerLoad = false;

    Signal<> OnInterLoadEvent, OnInterLoadFailEvent, OnInterLoadSucceedEvent, OnInterShownEvent;
    Signal<> OnInterFailedToShowEvent, OnInterCloseEvent, OnInterClickEventEvent, OnInterRewardUserEvent;
    Signal<> OnRVLoadSucceedEvent, OnRVLoadFailedEvent, OnRVShownEvent, OnRVCloseEvent, OnRVStartEvent, OnRVEndEvent;
    Signal<> OnRVRewardUserEvent, OnRVFailedToShowEvent, OnRVClickEevent;
    Signal<> OnBannerLoadEvent, OnBannerLoadFailEvent, OnBannerClickEvent;

private:
    void OnServiceInitialized();
    void LoadInterstitial();
    void LoadRewardedAd();
    void OnInterstitialEvent(const platform::AdEvent& ad);
    void OnRewardedEvent(const platform::AdEvent& ad);
    void OnBannerEvent(const platform::AdEvent& ad);

    int retryAttempt = 0;    // failed loads of the interstitial in a row
    int retryRVAttempt = 0;  // and of the rewarded advertisement
    bool IsSetBannerBG = false;
    bool TryShowBanner = false;
};

}  // namespace Zentra::Bundles::Internal
