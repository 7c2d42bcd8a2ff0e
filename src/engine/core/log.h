#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The game's log. A message alone is taken as it is; with arguments it is a format with "{}".
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class First, class... Rest>
    static void Info(std::string_view format, const First& first, const Rest&... rest) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(std::string_view format, const First& first, const Rest&... rest) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(std::string_view format, const First& first, const Rest&... rest) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    static void Write(LogLevel level, std::string_view message);
    /// Sends every line to `sink` and returns the sink before it. Without one, warnings and errors go to stderr.
    static Sink SetSink(Sink sink);
};

/// Runs a callback on behalf of the frame loop: a failure is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

}  // namespace engine
