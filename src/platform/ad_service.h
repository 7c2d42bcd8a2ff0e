#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// A press this soon after a full-screen advertisement that the player did not ask for came was aimed at the game,
/// before the player could have seen it: the advertisement leaves it, and the game takes it.
inline constexpr float unaskedAdGraceTime = 0.6f;  // seconds

/// Something that happened to an advertisement. A load ends in Loaded or LoadFailed; a show in DisplayFailed, or in
/// Displayed and later Hidden, with Rewarded between the two when the reward was earned.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Rewarded, Hidden, RevenuePaid };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::string network;
    std::string placement;
    std::string error;   // of the two failures
    double revenue = 0;  // US dollars, of RevenuePaid
};

/// What the mediation service is told when it starts.
struct AdSetup {
    std::string key;
    bool hasUserConsent = false;
    bool ageRestricted = false;
    bool doNotSell = false;
};

/// The mediation service that loads and shows advertisements.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const AdSetup& setup, std::function<void()> initialized) = 0;
    /// The listener hears every event for the rest of the run.
    virtual void AddListener(std::function<void(const AdEvent&)> listener) = 0;
    /// The service's developer aids: its debugger and verbose logging.
    virtual void EnableDebugging() = 0;

    /// Loading the banner creates it at the bottom centre; from then on it refreshes itself.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    /// Whether the full-screen advertisement on screen takes the presses now. One that the player asked for takes
    /// them at once; one that came unasked leaves them to the game for its first unaskedAdGraceTime, and a press held
    /// then until it is let go.
    virtual bool TakesPresses() const = 0;

    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void SetBannerBackground(std::uint32_t rgb) = 0;
    /// In the interface's design units.
    virtual float BannerHeight(int screenWidth) const = 0;
};

}  // namespace platform
