/*
 * Fills a settings struct from the asset "SDKBundle/Settings", one named entry for each field. The
 * struct starts with the defaults of its declaration and is returned by value, so each call builds
 * a fresh one for its caller. Nothing is cached here: SDKBundle keeps the copy that its getters
 * read, while the start-up code calls Load just to learn whether there are settings.
 */
#include "services/sdk/sdk_bundle_settings.h"

#include "engine/assets/templates.h"

namespace Zentra::Bundles::Internal {

std::optional<SDKBundleSettings> SDKBundleSettings::Load() {
    const engine::Element* asset = engine::Templates::Find("SDKBundle/Settings");
    // The empty optional tells a missing asset apart from one whose values happen to equal the
    // defaults.
    if (!asset) return std::nullopt;

    SDKBundleSettings settings;
    // Entry names repeat the field names letter for letter, capitals included, as in
    // "OpenInterstitialIntervalTime"; renaming an entry here alone would part it from the asset.
    asset->Read("enableFPS", settings.enableFPS);
    asset->Read("gameAnalyticsAndroidGameKey", settings.gameAnalyticsAndroidGameKey);
    asset->Read("gameAnalyticsAndroidSecretKey", settings.gameAnalyticsAndroidSecretKey);
    asset->Read("gameAnalyticsIosGameKey", settings.gameAnalyticsIosGameKey);
    asset->Read("gameAnalyticsIosSecretKey", settings.gameAnalyticsIosSecretKey);
    asset->Read("facebookAppId", settings.facebookAppId);
    asset->Read("clientToken", settings.clientToken);
    asset->Read("enableOpenIntervalTime", settings.enableOpenIntervalTime);
    asset->Read("firstOpenInterstitialIntervalTime", settings.firstOpenInterstitialIntervalTime);
    asset->Read("OpenInterstitialIntervalTime", settings.OpenInterstitialIntervalTime);
    asset->Read("interstitialIntervalTime", settings.interstitialIntervalTime);
    asset->Read("maxSDKKey", settings.maxSDKKey);
    asset->Read("enableMaxAdReview", settings.enableMaxAdReview);
    asset->Read("enableDevMode", settings.enableDevMode);
    asset->Read("enableBanner", settings.enableBanner);
    asset->Read("enableIOSBanner", settings.enableIOSBanner);
    asset->Read("androidAdmobAppID", settings.androidAdmobAppID);
    asset->Read("androidRewardAdUnitID", settings.androidRewardAdUnitID);
    asset->Read("androidInterstitialAdUnitID", settings.androidInterstitialAdUnitID);
    asset->Read("androidBannerAdUnitID", settings.androidBannerAdUnitID);
    asset->Read("iOSAdmobAppID", settings.iOSAdmobAppID);
    asset->Read("iOSRewardAdUnitID", settings.iOSRewardAdUnitID);
    asset->Read("iOSInterstitialAdUnitID", settings.iOSInterstitialAdUnitID);
    asset->Read("iOSBannerAdUnitID", settings.iOSBannerAdUnitID);
    asset->Read("SingularAPIkey", settings.SingularAPIkey);
    asset->Read("SingularSecretkey", settings.SingularSecretkey);
    asset->Read("EditorIdfa", settings.EditorIdfa);
    // Comes after the last Read, so that the entries read above can count as used.
    asset->ReportUnused();
    return settings;
}

}  // namespace Zentra::Bundles::Internal
