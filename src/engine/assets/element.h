#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace engine {

// Values as templates write them. Each leaves `value` alone and returns false when the text does not fit.
// One number fills a whole vector; two give a Vec3 its x and y and leave z as it was.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
/// "#rgb", "#rrggbb", "#rrggbbaa" or a name of the palette, then an optional alpha: "ink 0.5".
bool ParseValue(std::string_view text, Color& value);
/// Numbers between spaces or commas.
bool ParseValue(std::string_view text, std::vector<float>& values);
bool ParseValue(std::string_view text, std::vector<int>& values);
/// Words between spaces or commas.
bool ParseValue(std::string_view text, std::vector<std::string>& values);
template <class E>
requires std::is_enum_v<E>
bool ParseValue(std::string_view text, E& value) {
    const auto parsed = ParseEnum<E>(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

/// One element of a template, after includes, repeats and expressions have been worked out. It lives for the whole run.
class Element {
public:
    struct Attribute {
        std::string name, value;
        mutable bool used = false;
    };

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// The attribute's text, or null.
    const std::string* Find(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback = {}) const;

    /// Sets `value` when the attribute is there, and tells whether it did. A bad value is reported.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Find(name);
        if (!text) return false;
        if (ParseValue(*text, value)) return true;
        ReportBadValue(name);
        return false;
    }
    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }

    /// Logs an error with this element's file and line.
    void Error(std::string_view message) const;
    /// Reports, once, the attributes that nobody has asked for. Components' own elements are checked without asking.
    void ReportUnused() const;

    /// What `make` returns, worked out once for all the copies of a template.
    template <class T, class Make>
    std::shared_ptr<T> Cached(Make&& make) const {
        if (!cache) cache = std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(make()));
        return std::static_pointer_cast<T>(cache);
    }

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::vector<Element> nodes;  // the nodes and components that stood among a component's own data
    std::string_view file;
    int line = 0;

private:
    void ReportBadValue(std::string_view name) const;

    mutable std::shared_ptr<void> cache;
};

}  // namespace engine
