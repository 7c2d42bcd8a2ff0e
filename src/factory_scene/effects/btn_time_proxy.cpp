/*
 * Writes the seconds that a provider gives as text on the node's label, about once a second. Until
 * Init has looked the label up, Refresh writes nothing.
 */
#include "factory_scene/effects/btn_time_proxy.h"

#include "engine/ui/label.h"

namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

}  // namespace

void BtnTimeProxy::Init(MyTimeSpan provider, ShowTimeType showType) {
    timeSpan = std::move(provider);
    type = showType;
    txtTime = TryGet<Label>();
    if (Running()) Refresh();
}

void BtnTimeProxy::OnFrame() {
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    // The overshoot is dropped, which delays a refresh slightly but never skews the time, since
    // the provider is asked afresh.
    curTime = 0;
    Refresh();
}

void BtnTimeProxy::Refresh() {
    if (txtTime) txtTime->SetText(GetTime());
}

// No provider or a negative span counts as 0; 97200 seconds give "1d 3h".
std::string BtnTimeProxy::GetTime() const {
    const auto seconds = static_cast<std::int64_t>(timeSpan ? std::max(timeSpan(), 0.0) : 0);
    return seconds >= day ? Format("{0}d {1}h", seconds / day, seconds % day / hour) : GetTimeFormat(seconds);
}

std::string BtnTimeProxy::GetTimeFormat(std::int64_t seconds) const {
    std::string ofHour = Format("{0:00}:{1:00}", seconds % hour / minute, seconds % minute);
    switch (type) {
        case ShowTimeType::Minute: return ofHour;
        case ShowTimeType::Hour: return Format("{0:00}:{1}", seconds % day / hour, ofHour);
    }
    return {};
}
