#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace playtest {

/// A script's line did not hold; what() is the reason.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ScriptError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace playtest
