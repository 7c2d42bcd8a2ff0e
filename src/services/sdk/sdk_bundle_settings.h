#pragma once

#include <optional>
#include <string>

namespace Zentra::Bundles::Internal {

/// The switches, intervals and account keys of the outside services. The keys are never logged.
struct SDKBundleSettings {
    /// The asset "SDKBundle/Settings", or nothing when it is missing or malformed.
    static std::optional<SDKBundleSettings> Load();

    bool enableFPS = false;

    std::string gameAnalyticsAndroidGameKey;
    std::string gameAnalyticsAndroidSecretKey;
    std::string gameAnalyticsIosGameKey;
    std::string gameAnalyticsIosSecretKey;
    std::string facebookAppId;
    std::string clientToken;

    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180;  // seconds without interstitials on the very first start
    float OpenInterstitialIntervalTime = 60;        // the same on later starts
    float interstitialIntervalTime = 15;            // seconds between interstitials

    std::string maxSDKKey;
    bool enableMaxAdReview = true;
    bool enableDevMode = false;
    bool enableBanner = false;
    bool enableIOSBanner = false;

    std::string androidAdmobAppID;
    std::string androidRewardAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string androidBannerAdUnitID;
    std::string iOSAdmobAppID;
    std::string iOSRewardAdUnitID;
    std::string iOSInterstitialAdUnitID;
    std::string iOSBannerAdUnitID;

    std::string SingularAPIkey;
    std::string SingularSecretkey;
    std::string EditorIdfa;
};

}  // namespace Zentra::Bundles::Internal
