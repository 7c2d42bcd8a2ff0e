#pragma once

#include <optional>
#include <string>

#include "services/analytics/event_values.h"
#include "services/sdk/sdk_bundle_settings.h"

/// The service bundle's front door: its settings, and the way out for every analytics event.
class SDKBundle {
public:
    using SDKBundleSettings = Zentra::Bundles::Internal::SDKBundleSettings;

    static constexpr const char* Version = "1.4.8";

    /// The settings asset, read once; the defaults when it is missing.
    static const SDKBundleSettings& Settings();
    static void SetSettings(const SDKBundleSettings& settings) { _sdkSettings = settings; }

    static float GetInterIntervalTime() { return Settings().interstitialIntervalTime; }
    static bool IsEnableOpenIntervalTime() { return Settings().enableOpenIntervalTime; }
    static float GetFirstOpenInterIntervalTime() { return Settings().firstOpenInterstitialIntervalTime; }
    static float GetOpenInterIntervalTime() { return Settings().OpenInterstitialIntervalTime; }
    static bool IsEnableDevMode() { return Settings().enableDevMode; }
    static bool IsEnableAdReview() { return Settings().enableMaxAdReview; }
    static bool IsEnableAndroidBannerAd() { return Settings().enableBanner; }
    static bool IsEnableIOSBanner() { return Settings().enableIOSBanner; }
    static const std::string& GetSDKKey() { return Settings().maxSDKKey; }
    static const std::string& GetRewardUnitID() { return Settings().androidRewardAdUnitID; }
    static const std::string& GetInterUnitID() { return Settings().androidInterstitialAdUnitID; }
    static const std::string& GetBannerUnitID() { return Settings().androidBannerAdUnitID; }
    static const std::string& GetFacebookID() { return Settings().facebookAppId; }
    static const std::string& GetSingularAPIKey() { return Settings().SingularAPIkey; }
    static const std::string& GetSingularSecretkey() { return Settings().SingularSecretkey; }

    /// To product analytics: one design event for each property, or one of the bare name.
    static void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties = {});
    /// To product analytics: one design event of the name and the values joined by colons.
    static void TrackCustomEvent(const std::string& eventName, const EventValues& values);

    static void TrackFaceBookCustomEvent(const std::string& eventName, const EventProperties& eventProperties = {});
    static void TrackFaceBookCustomEvent(const std::string& eventName, const std::string& param,
                                         const std::string& obj);
    static void TrackFirebaseCustomEvent(const std::string& eventName, const std::string& param = {},
                                         const std::string& obj = {});
    static void TrackSingularCustomEvent(const std::string& eventName, const EventProperties& eventProperties = {});
    /// To the three services that measure advertising campaigns: social, event log and attribution.
    static void TrackCampaignEvent(const std::string& eventName);

    static void GameLevelEvent(int worldID, int level);
    static void GameProductionEvent(int worldID, int index);
    static void OnGameStarted(int level);
    static void GameSuccess(int level, int score);
    static void GameFailed(int level, int score);

private:
    static constexpr std::size_t maxEventCount = 4;

    static inline std::optional<SDKBundleSettings> _sdkSettings;
};
