#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/ad_service.h"
#include "platform/local/local_service.h"

namespace platform {

class CompletionQueue;

/// Placeholder advertisements. This is their state alone; ServiceOverlay draws it.
class LocalAds : public AdService, public LocalService {
public:
    static constexpr float runningTime = 3;     // seconds that a card plays; a rewarded one then ends with its reward
    static constexpr float stripHeight = 90;    // design units
    static constexpr float bannerRefresh = 30;  // seconds

    explicit LocalAds(CompletionQueue& queue) : completions(queue) {}

    void Initialize(const AdSetup& setup, std::function<void()> initialized) override;
    void AddListener(std::function<void(const AdEvent&)> listener) override;
    void EnableDebugging() override { verbose = true; }
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format) override;
    bool TakesPresses() const override { return showing && takesPresses; }
    void HideBanner() override { bannerWanted = false; }
    void DestroyBanner() override;
    void SetBannerBackground(std::uint32_t rgb) override { bannerBackground = rgb; }
    float BannerHeight(int) const override { return stripHeight; }

    void Advance(float seconds);

    /// The full-screen advertisement on screen, if any.
    std::optional<AdFormat> Showing() const { return showing; }
    float SecondsLeft() const { return secondsLeft; }
    /// Skips to the end of the advertisement on screen. False when there is none.
    bool Finish();
    /// Closes it early, without a reward. False when there is none.
    bool Close();

    bool IsBannerVisible() const { return bannerWanted && IsReady(AdFormat::Banner); }
    std::uint32_t BannerBackground() const { return bannerBackground; }
    /// What Initialize was told, once it has been called.
    const std::optional<AdSetup>& Setup() const { return setup; }

private:
    struct Unit {
        std::string id;
        bool loaded = false;
    };

    Unit& UnitOf(AdFormat format) { return units[static_cast<std::size_t>(format)]; }
    void Post(AdEvent::Kind kind, AdFormat format);
    void Raise(AdEvent::Kind kind, AdFormat format);

    CompletionQueue& completions;
    std::vector<std::function<void(const AdEvent&)>> listeners;
    std::optional<AdSetup> setup;
    std::array<Unit, 3> units;
    bool verbose = false;

    std::optional<AdFormat> showing;
    float secondsLeft = 0;
    float shownFor = 0;  // real seconds
    bool takesPresses = false;

    bool bannerCreated = false;
    bool bannerWanted = false;
    float bannerAge = 0;
    std::uint32_t bannerBackground = 0;
};

}  // namespace platform
