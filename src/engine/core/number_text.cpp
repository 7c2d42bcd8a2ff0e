/*
 * Writes numbers as text, reads them back, and fills the placeholders of templates, all without
 * the locale. To be laid out, a number first becomes a string of decimal digits with a point
 * position; percent shifts, rounding and padding then work on those digits, free of binary error.
 * Only NaN, the infinities and whole numbers without a pattern skip that step. Parsing accepts a
 * text only when every character is used, and the same integer parser reads exponents, pattern
 * counts and placeholder indices.
 */
#include "engine/core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int doubleDigits = 15, floatDigits = 7, integerDigits = 19;

/// The number 0.digits times ten to the power `point`. No zeros trail, and zero has no digits.
struct Decimal {
    bool negative = false;
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    // Places outside the stored digits read as zero, which lets rounding and layout run past both
    // ends.
    char Digit(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    void DropZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Resets the sign and the point too, so -0.001 rounded to two places loses its minus.
        if (digits.empty()) *this = {};
    }

    // Cuts after `places` decimals and carries by hand. 9.96 to one place: "996" with point 1
    // keeps "99", the 6 rounds up, both nines fall away, and "1" with point 2 is left, which is
    // 10.
    void RoundToPlaces(int places) {
        const int kept = point + places;
        if (kept >= Count()) return;
        const bool up = Digit(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        DropZeros();
    }

    // Shows at least `wholeDigits` before the point and `places` after it, but never drops stored
    // digits, so round first. For 0.05 with one whole digit, the index runs from -2: "0", the
    // point, then "0" and "5".
    std::string Fixed(int wholeDigits, int places) const {
        std::string text = negative ? "-" : "";
        for (int i = point - std::max(point, wholeDigits); i < point; ++i) text += Digit(i);
        const int end = std::max(Count(), point + places);
        if (end > point) text += '.';
        for (int i = point; i < end; ++i) text += Digit(i);
        return text;
    }
};

Decimal ToDecimal(double value, int significant) {
    char buffer[32];
    char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significant - 1).ptr;
    const std::string_view text(buffer, end);
    const auto exponent = text.find('e');
    // The text looks like "1.25000000000000e+01". The digits are joined around the point, and the
    // exponent grows by one because `Decimal` puts its point before the first digit.
    Decimal number{value < 0, text.front() + std::string(text.substr(2, exponent - 2)),
                   *ParseInt(text.substr(exponent + 1)) + 1};
    number.DropZeros();
    return number;
}

std::string General(Decimal number, int significant) {
    const int exponent = number.point - 1;
    // 0.0001 has exponent -4 and stays plain; 0.00001 becomes "1E-05".
    if (exponent > -5 && exponent < significant) return number.Fixed(1, 0);
    number.point = 1;
    return fmt::format("{}E{:+03}", number.Fixed(1, 0), exponent);
}

std::string Write(Decimal number, int significant, std::string_view pattern) {
    if (pattern.empty()) return General(std::move(number), significant);
    if (const char letter = pattern.front(); letter == 'F' || letter == 'f' || letter == 'D' || letter == 'd') {
        // A letter without a readable count takes 2.
        const int count = std::clamp(ParseInt(pattern.substr(1)).value_or(2), 0, 99);
        const bool fraction = letter == 'F' || letter == 'f';
        number.RoundToPlaces(fraction ? count : 0);
        return fraction ? number.Fixed(1, count) : number.Fixed(std::max(count, 1), 0);
    }

    const bool percent = pattern.ends_with('%');
    if (percent) {
        pattern.remove_suffix(1);
        // Times 100 by moving the point, before rounding: 0.125 as "0%" gives "13%". Zero keeps
        // its point at 0, or it would read "00%".
        if (!number.digits.empty()) number.point += 2;
    }
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // Without a point in the pattern, the start is held to its end, since `substr` throws beyond
    // that.
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    // The length of the fraction is the most decimals shown and its zeros the fewest: "0.0#" turns
    // 1.256 into "1.26" and 2 into "2.0".
    number.RoundToPlaces(static_cast<int>(fraction.size()));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return number.Fixed(zeros(whole), zeros(fraction)) + (percent ? "%" : "");
}

std::string WriteFraction(double value, int significant, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Write(ToDecimal(value, significant), significant, pattern);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so one is taken off. "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also reads "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText(double value, std::string_view pattern) {
    return WriteFraction(value, doubleDigits, pattern);
}

std::string NumberText(float value, std::string_view pattern) {
    return WriteFraction(value, floatDigits, pattern);
}

std::string NumberText(std::int64_t value, std::string_view pattern) {
    std::string text = std::to_string(value);
    if (pattern.empty()) return text;
    // The sign is cut from the text, as the lowest 64-bit value has no positive counterpart.
    Decimal number{value < 0, text.substr(value < 0 ? 1 : 0)};
    number.point = number.Count();
    number.DropZeros();
    return Write(std::move(number), integerDigits, pattern);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

double RoundToEven(double value) {
    // Halves go to even under the default floating-point rounding mode.
    return std::nearbyint(value) + 0.0;
}  // adding zero turns -0 into 0

std::string FormatArg::Text(std::string_view pattern) const {
    // Text ignores the pattern.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return NumberText(*whole, pattern);
    if (const auto* single = std::get_if<float>(&value)) return NumberText(*single, pattern);
    return NumberText(std::get<double>(value), pattern);
}

std::optional<std::string> TryFormat(std::string_view text, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < text.size() && text[i + 1] == c) {
            result += text[++i];
        } else {
            const auto end = text.find('}', i);
            // A lone closing brace, or an opening one that is never closed, spoils the whole text.
            if (c == '}' || end == text.npos) return std::nullopt;
            const std::string_view inside = text.substr(i + 1, end - i - 1);
            const auto colon = inside.find(':');
            const auto index = ParseInt(inside.substr(0, colon));
            if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
            // "{1:00}" gives index 1 and pattern "00".
            result += args[*index].Text(colon == inside.npos ? "" : inside.substr(colon + 1));
            i = end;
        }
    }
    return result;
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
    if (auto filled = TryFormat(text, args)) return std::move(*filled);
    // The text goes in as an argument, so its own braces are not taken for a format.
    Log::Error("A bad placeholder in \"{}\"", text);
    return std::string(text);
}

}  // namespace engine
