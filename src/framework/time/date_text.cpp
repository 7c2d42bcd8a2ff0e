/*
 * Writes and reads days as month/day/year, with a fixed midnight after the date.
 */
#include "framework/time/date_text.h"

#include "engine/core/strings.h"

std::string date_text::Write(const DateTime& day) {
    return Format("{0}/{1}/{2} 12:00:00 AM", day.month, day.day, day.year);
}

std::optional<DateTime> date_text::Read(std::string_view text) {
    const auto parts = Split(text.substr(0, text.find(' ')), '/');
    if (parts.size() != 3) return std::nullopt;
    // A part that is no number becomes 0, which the range check below refuses.
    const DateTime date{ParseInt(parts[2]).value_or(0), ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)};
    const bool inRange =
        date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    // The ranges alone would let 2/30/2025 through; a real day must survive the round trip
    // unchanged.
    if (!inRange || DateTime::FromUnix(date.ToUnix()) != date) return std::nullopt;
    return date;
}
