#pragma once

#include "framework/core/singleton.h"
#include "platform/consent_service.h"

namespace Zentra::Bundles::Internal::GDPR {

/// Asks for advertising consent where it is required, and then starts the advertisements, whatever the answer.
class ConsentMgr : public Singleton<ConsentMgr> {
public:
    void Init();
    /// The player has answered, or need not.
    bool CanRequestAds() const;
    bool IsShowTime() const;

private:
    using Error = platform::ConsentService::Error;

    void InitializeGoogleMobileAdsConsent();
    void GatherConsent();
    void OnConsentInfoUpdated(const Error& error);
    void OnConsentComplete(const Error& error);
    void InitializeGoogleMobileAds();

    bool _isInitialized = false;
};

}  // namespace Zentra::Bundles::Internal::GDPR
