#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace playtest {

/// Listens to the game's log for as long as it lives, and holds the errors against those a script expects.
class LogWatch {
public:
    explicit LogWatch(bool verbose);
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// Errors that contain this text are in order, whenever they are logged, and there has to be one.
    void Expect(std::string text);
    /// Throws ScriptError for the errors nobody expected and the expected ones that never came.
    void Check() const;

    std::string place = "start-up";  // the script's current line, for messages

private:
    struct Entry {
        std::string text;
        std::string place;
    };

    void OnLine(engine::LogLevel level, std::string_view text);

    bool verbose;
    engine::Log::Sink previousSink;
    std::vector<Entry> errors;  // each text once
    std::vector<Entry> expected;
};

}  // namespace playtest
