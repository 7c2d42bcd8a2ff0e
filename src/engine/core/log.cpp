/*
 * Passes each line to one sink shared by the whole program; while none is set, warnings and errors
 * go to stderr and infos are dropped.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Never freed, so logging still works in destructors that run at exit.
Log::Sink& CurrentSink() {
    static auto* sink = new Log::Sink;
    return *sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
    } else if (level != LogLevel::Info) {
        std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning",
                     static_cast<int>(message.size()), message.data());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace engine
