#include "playtest/log_watch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/strings.h"
#include "playtest/script_error.h"

namespace playtest {

using namespace engine;

namespace {

/// A standard error that cannot be written, such as a file on a full disk, must not end the run: a script may play
/// the game on that disk.
template <class... Args>
void PrintLine(fmt::format_string<Args...> format, Args&&... args) {
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

LogWatch::LogWatch(bool verbose)
    : verbose(verbose), previousSink(Log::SetSink([this](auto level, auto text) { OnLine(level, text); })) {}

LogWatch::~LogWatch() {
    Log::SetSink(std::move(previousSink));
}

void LogWatch::Expect(std::string text) {
    expected.push_back({std::move(text), place});
}

void LogWatch::Check() const {
    std::vector<std::string> complaints;
    for (const Entry& error : errors) {
        if (std::ranges::any_of(expected, [&](const Entry& wish) { return Contains(error.text, wish.text); })) continue;
        complaints.push_back(fmt::format("{}\n    the game logged an error: {}", error.place, error.text));
    }
    for (const Entry& wish : expected) {
        if (std::ranges::any_of(errors, [&](const Entry& error) { return Contains(error.text, wish.text); })) continue;
        complaints.push_back(fmt::format("{}\n    no such error was logged", wish.place));
    }
    if (!complaints.empty()) Fail("{}", fmt::join(complaints, "\n"));
}

void LogWatch::OnLine(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
        // An error in a frame hook comes sixty times a second.
        if (std::ranges::find(errors, text, &Entry::text) != errors.end()) return;
        errors.push_back({std::string(text), place});
        PrintLine("error: {}\n", text);
    } else if (level == LogLevel::Warning) {
        PrintLine("warning: {}\n", text);
    } else if (verbose) {
        PrintLine("{}\n", text);
    }
}

}  // namespace playtest
