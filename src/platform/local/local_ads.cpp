/*
 * Simulates advertisements as a small state machine: Load marks a unit as loaded, Show uses that
 * load up and starts a card, and Advance runs the card's clock until Finish or Close ends it.
 * Events go through the completion queue, so listeners hear of a change after the state has
 * already moved on. The banner runs beside this, with its own flags and refresh timer.
 */
#include "platform/local/local_ads.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "platform/completion_queue.h"

namespace platform {
namespace {

using Kind = AdEvent::Kind;

constexpr const char* formatNames[] = {"interstitial", "rewarded", "banner"};
constexpr double pretendRevenue[] = {0.002, 0.004, 0.0001};  // US dollars a showing, by format

}  // namespace

void LocalAds::Initialize(const AdSetup& newSetup, std::function<void()> initialized) {
    setup = newSetup;
    completions.Post(std::move(initialized));
}

void LocalAds::AddListener(std::function<void(const AdEvent&)> listener) {
    listeners.push_back(std::move(listener));
}

void LocalAds::Load(AdFormat format, const std::string& unitId) {
    UnitOf(format).id = unitId;
    if (format == AdFormat::Banner) {
        bannerCreated = true;
        bannerAge = 0;
    }
    completions.Post([this, format] {
        // The banner may have been destroyed between the request and this answer; then it must not
        // become loaded again, and no event is raised.
        if (format == AdFormat::Banner && !bannerCreated) return;
        const bool loaded = setup && IsWorking();
        UnitOf(format).loaded = loaded;
        Raise(loaded ? Kind::Loaded : Kind::LoadFailed, format);
        // A banner earns on each load that finds it visible, so a refresh pays again.
        if (format == AdFormat::Banner && IsBannerVisible()) Raise(Kind::RevenuePaid, format);
    });
}

bool LocalAds::IsReady(AdFormat format) const {
    // A new load may finish while a card is up, but it counts as ready only after that card has
    // closed.
    if (format != AdFormat::Banner && showing) return false;
    return IsWorking() && units[static_cast<std::size_t>(format)].loaded;
}

void LocalAds::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        bannerWanted = true;
        return;
    }
    // Read before the flag is cleared: a load serves one attempt to show, even a failed one, and
    // the next needs a new Load.
    const bool ready = IsReady(format);
    UnitOf(format).loaded = false;
    if (!ready) {
        Post(Kind::DisplayFailed, format);
        return;
    }
    showing = format;
    secondsLeft = runningTime;
    shownFor = 0;
    // A second tap on the button that asked for it is not a second request.
    takesPresses = format == AdFormat::Rewarded;
    Post(Kind::Displayed, format);
    Post(Kind::RevenuePaid, format);
}

void LocalAds::DestroyBanner() {
    bannerCreated = false;
    bannerWanted = false;
    UnitOf(AdFormat::Banner).loaded = false;
}

void LocalAds::Advance(float seconds) {
    // A rewarded card pays and ends when its time is up; an interstitial stays until the player closes it.
    if (showing) {
        // Before the frame reads the pointer: a press that began in the grace is let finish where it began.
        if (shownFor >= unaskedAdGraceTime && !engine::Input::Held()) takesPresses = true;
        // Added after the test above, so the switch comes one frame after the grace is over: with
        // frames of 0.25 s the sum reaches 0.75 in the third call, and the fourth hands over the
        // presses.
        shownFor += seconds;
    }
    if (showing && secondsLeft > 0) {
        // Clamping makes the comparison with exactly 0 reliable, and the outer test then keeps an
        // interstitial that stays open from being counted further.
        secondsLeft = std::max(0.f, secondsLeft - seconds);
        if (secondsLeft == 0 && showing == AdFormat::Rewarded) Finish();
    }
    // Load sets bannerAge back to 0, which starts the next 30 seconds.
    if (bannerCreated && (bannerAge += seconds) >= bannerRefresh) Load(AdFormat::Banner, UnitOf(AdFormat::Banner).id);
}

bool LocalAds::Finish() {
    // Posted before Close posts Hidden, since listeners expect the reward between Displayed and
    // Hidden.
    if (showing == AdFormat::Rewarded) Post(Kind::Rewarded, AdFormat::Rewarded);
    return Close();
}

bool LocalAds::Close() {
    if (!showing) return false;
    Post(Kind::Hidden, *showing);
    showing.reset();
    return true;
}

void LocalAds::Post(Kind kind, AdFormat format) {
    completions.Post([this, kind, format] { Raise(kind, format); });
}

void LocalAds::Raise(Kind kind, AdFormat format) {
    const auto formatIndex = static_cast<std::size_t>(format);
    AdEvent event;
    event.kind = kind;
    event.format = format;
    event.unitId = UnitOf(format).id;
    event.network = "placeholder";
    event.placement = formatNames[formatIndex];
    if (kind == Kind::LoadFailed) event.error = "No fill";
    if (kind == Kind::DisplayFailed) event.error = "Not ready";
    if (kind == Kind::RevenuePaid) event.revenue = pretendRevenue[formatIndex];
    if (verbose) engine::Log::Info("Ads: {} event {} {}", event.placement, static_cast<int>(kind), event.error);

    // A copy, since a listener may add another.
    for (const auto& listener : std::vector(listeners)) listener(event);
}

}  // namespace platform
