/*
 * Decides whether consent must be gathered before the advertisements start. A settled status, or a
 * date before the requirement, starts them directly; otherwise the consent information is updated,
 * a form is shown if required, and the callbacks lead to the same start.
 */
#include "services/device/consent_mgr.h"

#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/sdk/sdk_bundle.h"

namespace Zentra::Bundles::Internal::GDPR {
namespace {

constexpr DateTime consentRequiredFrom{2024, 1, 14};

}  // namespace

void ConsentMgr::Init() {
    // Comes before the status is read, so that in development mode an earlier answer does not skip
    // the form.
    if (SDKBundle::IsEnableDevMode()) platform::Consent().Reset();
    if (CanRequestAds()) {
        InitializeGoogleMobileAds();
    } else {
        InitializeGoogleMobileAdsConsent();
    }
}

bool ConsentMgr::CanRequestAds() const {
    const platform::ConsentStatus status = platform::Consent().Status();
    return status == platform::ConsentStatus::Obtained || status == platform::ConsentStatus::NotRequired;
}

bool ConsentMgr::IsShowTime() const {
    // The date is compared in UTC and is itself included: 13 January 2024, 23:59 is still too
    // early.
    return SDKBundle::IsEnableDevMode() || Clock::Utc() >= consentRequiredFrom;
}

void ConsentMgr::InitializeGoogleMobileAdsConsent() {
    if (IsShowTime()) {
        GatherConsent();
    } else {
        Log::Info("Not Time Show Ads gathering consent.");
        InitializeGoogleMobileAds();
    }
}

void ConsentMgr::GatherConsent() {
    Log::Info("Google Mobile Ads gathering consent.");
    platform::ConsentRequest request;
    if (SDKBundle::IsEnableDevMode()) {
        request.debugRegulatedRegion = true;
        request.testDevices = {"developer-phone", "developer-tablet"};
    }
    platform::Consent().Update(request, [this](const Error& error) { OnConsentInfoUpdated(error); });
}

void ConsentMgr::OnConsentInfoUpdated(const Error& error) {
    // After an error no form is tried; with a settled status none is needed, and the empty error
    // counts as success.
    if (error || CanRequestAds()) {
        OnConsentComplete(error);
    } else {
        platform::Consent().ShowFormIfRequired([this](const Error& formError) { OnConsentComplete(formError); });
    }
}

void ConsentMgr::OnConsentComplete(const Error& error) {
    if (error) {
        Log::Error("Failed to gather consent with error: " + *error);
    } else {
        Log::Info("Google Mobile Ads consent updated: " + EnumName(platform::Consent().Status()));
    }
    InitializeGoogleMobileAds();
}

void ConsentMgr::InitializeGoogleMobileAds() {
    // The flag is set before the start, so later calls return here.
    if (std::exchange(_isInitialized, true)) return;
    AdManager::Instance().Init();
    Log::Info("Initializing Ads");
}

}  // namespace Zentra::Bundles::Internal::GDPR
