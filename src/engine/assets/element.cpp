/*
 * Turns attribute text into typed values and keeps track of which attributes were read. The
 * ParseValue overloads write their result only once the whole text fits, which lets Element::Read
 * keep a caller's default. Lists, vectors and colours split the text with Words and parse word by
 * word through simpler overloads. Find marks what it returns as used, and ReportUnused relies on
 * those marks, so it belongs after the reads.
 */
#include "engine/assets/element.h"

#include <charconv>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", palette::white},     {"black", palette::black},     {"clear", palette::clear},
    {"ink", palette::ink},         {"cream", palette::cream},     {"panel", palette::panel},
    {"gold", palette::gold},       {"green", palette::green},     {"blue", palette::blue},
    {"red", palette::red},         {"violet", palette::violet},   {"grass", palette::grass},
    {"grey", palette::grey},       {"snow", palette::snow},       {"sky", palette::sky},
    {"azure", palette::azure},     {"sea", palette::sea},         {"cobalt", palette::cobalt},
    {"orchid", palette::orchid},   {"purple", palette::purple},   {"tangerine", palette::tangerine},
    {"amber", palette::amber},     {"pumpkin", palette::pumpkin}, {"rust", palette::rust},
    {"scarlet", palette::scarlet}, {"cherry", palette::cherry},   {"raspberry", palette::raspberry},
    {"leaf", palette::leaf},       {"forest", palette::forest}};

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

template <class T>
bool ParseList(std::string_view text, std::vector<T>& values) {
    std::vector<T> parsed;
    for (const std::string_view word : Words(text)) {
        // emplace_back returns the new element, which is parsed in place. A bad word drops the
        // whole local list, so values stays as it was; text without words gives an empty list.
        if (!ParseValue(word, parsed.emplace_back())) return false;
    }
    values = std::move(parsed);
    return true;
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value, int fewest) {
    std::vector<float> numbers;
    if (!ParseList(text, numbers)) return false;
    const int count = static_cast<int>(numbers.size());
    if (count == 1) {
        value = Vector(numbers.front());
        return true;
    }
    // Checked before the first write, and also where empty text, with a count of 0, is refused.
    if (count < fewest || count > Vector::length()) return false;
    for (int i = 0; i < count; ++i) value[i] = numbers[i];
    return true;
}

std::optional<Color> ParseColorWord(std::string_view word) {
    for (const auto& [name, color] : namedColors) {
        if (name == word) return color;
    }
    if (!word.starts_with('#')) return std::nullopt;
    std::string hex(word.substr(1));
    // Short forms grow to eight digits: f80 becomes ff8800 and then ff8800ff, which is opaque.
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() == 6) hex += "ff";
    unsigned bits = 0;
    const char* end = hex.data() + hex.size();
    // from_chars stops at the first character that is not a hex digit, so a pointer short of the
    // end means a bad word. Eight digits just fill 32 bits.
    if (hex.size() != 8 || std::from_chars(hex.data(), end, bits, 16).ptr != end) return std::nullopt;
    // The low byte is the alpha and the rest the colour: ff880080 gives ff8800 with 128 / 255,
    // about 0.5.
    return Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
    const bool yes = text == "true" || text == "1";
    if (!yes && text != "false" && text != "0") return false;
    value = yes;
    return true;
}

bool ParseValue(std::string_view text, int& value) {
    return Take(ParseInt(text), value);
}
bool ParseValue(std::string_view text, float& value) {
    return Take(ParseFloat(text), value);
}
bool ParseValue(std::string_view text, double& value) {
    return Take(ParseDouble(text), value);
}
bool ParseValue(std::string_view text, Vec2& value) {
    return ParseVector(text, value, 2);
}
bool ParseValue(std::string_view text, Vec3& value) {
    return ParseVector(text, value, 2);
}
bool ParseValue(std::string_view text, Vec4& value) {
    return ParseVector(text, value, 4);
}
bool ParseValue(std::string_view text, std::vector<float>& values) {
    return ParseList(text, values);
}
bool ParseValue(std::string_view text, std::vector<int>& values) {
    return ParseList(text, values);
}
bool ParseValue(std::string_view text, std::vector<std::string>& values) {
    return ParseList(text, values);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) return false;
    auto color = ParseColorWord(words[0]);
    // A second word replaces the alpha of the first, even one given in the hex digits. It goes
    // into the local colour, so a bad alpha leaves value alone.
    if (!color || (words.size() == 2 && !ParseValue(words[1], color->a))) return false;
    value = *color;
    return true;
}

const std::string* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name != name) continue;
        // The first attribute of a name wins, so a repeated one stays unmarked and ReportUnused
        // names it.
        attribute.used = true;
        return &attribute.value;
    }
    return nullptr;
}

std::string Element::Text(std::string_view name, std::string_view fallback) const {
    const std::string* text = Find(name);
    return text ? *text : std::string(fallback);
}

void Element::Error(std::string_view message) const {
    Log::Error("{}:{}: <{}>: {}", file, line, tag, message);
}

void Element::ReportUnused() const {
    for (const Attribute& attribute : attributes) {
        // The exchange marks the attribute as it is reported, so a second call stays quiet.
        if (!std::exchange(attribute.used, true)) Error("unknown attribute \"" + attribute.name + "\"");
    }
}

void Element::ReportBadValue(std::string_view name) const {
    Error(fmt::format("bad value {}=\"{}\"", name, Text(name)));
}

}  // namespace engine
