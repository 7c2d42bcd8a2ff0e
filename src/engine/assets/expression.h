#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The parameters that a template's expressions can name.
struct Scope {
    const Scope* outer = nullptr;
    std::vector<std::pair<std::string, std::string>> values;

    const std::string* Find(std::string_view name) const;
};

// Both throw `std::runtime_error` for a mistake. docs/assets.md lists the operators and functions.

/// Replaces every "${expression}" in the text by its value.
std::string Substitute(std::string_view text, const Scope& scope);
/// Whether a bare expression gives anything but nothing, "0" or "false".
bool IsTrue(std::string_view expression, const Scope& scope);

}  // namespace engine
