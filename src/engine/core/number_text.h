#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Numbers as text, whatever the locale. A double is first rounded to 15 significant digits and a float to 7, then to
// the digits shown with halves away from zero. Nothing reads "-0".
namespace engine {

/// Without a pattern: the digits that are needed, with an exponent ("1E+15", "1E-05") when very large or small.
/// A pattern has "0" for a digit that is always shown and "#" for one shown when needed, an optional point, and an
/// optional "%" at the end: "0", "0000", "##.##", "#0.0", "0%". "F2" is "0.00" and "D2" is "00".
std::string NumberText(double value, std::string_view pattern = {});
std::string NumberText(float value, std::string_view pattern = {});
std::string NumberText(std::int64_t value, std::string_view pattern = {});
template <std::integral T>
std::string NumberText(T value, std::string_view pattern = {}) {
    return NumberText(static_cast<std::int64_t>(value), pattern);
}

// These read the whole text, apart from spaces around it. Fractions may have an exponent and must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// To the nearest whole number, halves to the even one.
double RoundToEven(double value);

/// One argument of `Format`. Booleans read "True" and "False".
class FormatArg {
public:
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    template <std::integral T>
    FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}

    std::string Text(std::string_view pattern = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> value;
};

/// Fills "{0}" and "{1:00}"; "{{" and "}}" are braces. Nothing for a bad placeholder.
std::optional<std::string> TryFormat(std::string_view text, std::span<const FormatArg> args);
/// The same; a bad placeholder is logged, and the text is returned as it is.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(text, {list.begin(), list.size()});
}

}  // namespace engine
