#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A calendar date and a time of day, in no particular zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static DateTime FromUnix(std::int64_t seconds);
    std::int64_t ToUnix() const;
    /// The midnight that began this day.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddDays(int days) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the literal 0 that a defaulted <=> is compared with.
    auto operator<=>(const DateTime&) const = default;
};

/// The one source of time: the frame's length, and the calendar.
class Clock {
public:
    static constexpr float maxFrameTime = 0.1f;  // seconds; a longer frame slows the game rather than skipping ahead
    static constexpr float fixedStep = 0.02f;    // seconds between physics steps

    /// Seconds of game time in this frame.
    static float Delta() { return realDelta * timeScale; }
    /// The same without the time scale.
    static float RealDelta() { return realDelta; }
    /// The sums of those over all frames.
    static double Time() { return time; }
    static double RealTime() { return realTime; }
    static std::int64_t Frame() { return frame; }

    /// Seconds since 1970-01-01 UTC, with the fraction.
    static double Now();
    static std::int64_t UnixSeconds();
    static DateTime Utc();
    static DateTime Local();

    /// Detaches the calendar from the system's: it then moves only with the frames, and local time is UTC.
    static void SetNow(double unixSeconds);
    /// Called by the frame loop.
    static void BeginFrame(float seconds);

    static inline float timeScale = 1;

private:
    static inline float realDelta = 0;
    static inline double time = 0, realTime = 0;
    static inline std::int64_t frame = 0;
};

}  // namespace engine
