/*
 * Keeps the game time, which BeginFrame advances, and a calendar that follows the system clock
 * until SetNow detaches it; from then on BeginFrame moves that as well.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t firstSecond = -62135596800, lastSecond = 253402300799;  // the years 1 to 9999

std::optional<double> detachedNow;

DateTime FromParts(const std::tm& parts) {
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace

DateTime DateTime::FromUnix(std::int64_t seconds) {
    const std::time_t stamp = std::clamp(seconds, firstSecond, lastSecond);
    std::tm parts{};
    gmtime_r(&stamp, &parts);
    return FromParts(parts);
}

std::int64_t DateTime::ToUnix() const {
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900};
    return timegm(&parts);
}

// Works without a time zone, where each day has 86400 seconds, so the time of day stays the same.
// 31 January plus 1 gives 1 February.
DateTime DateTime::AddDays(int days) const {
    return FromUnix(ToUnix() + days * secondsPerDay);
}

double Clock::Now() {
    if (detachedNow) return *detachedNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::UnixSeconds() {
    // A plain cast would round towards zero: half a second before 1970 belongs to second -1, not
    // 0.
    return static_cast<std::int64_t>(std::floor(Now()));
}

DateTime Clock::Utc() {
    return DateTime::FromUnix(UnixSeconds());
}

DateTime Clock::Local() {
    if (detachedNow) return Utc();
    const std::time_t stamp = UnixSeconds();
    std::tm parts{};
    localtime_r(&stamp, &parts);
    return FromParts(parts);
}

void Clock::SetNow(double unixSeconds) {
    detachedNow = unixSeconds;
}

void Clock::BeginFrame(float seconds) {
    // The calendar takes the whole frame, the game at most maxFrameTime: a frame of 0.5 seconds
    // moves them by 0.5 and 0.1 at time scale 1.
    if (detachedNow) *detachedNow += seconds;
    realDelta = std::clamp(seconds, 0.f, maxFrameTime);
    realTime += realDelta;
    // Delta reads realDelta, which must be set by now.
    time += Delta();
    ++frame;
}

}  // namespace engine
