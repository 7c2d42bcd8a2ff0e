#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "playtest/log_watch.h"

namespace engine {
class GlWindow;
}

namespace playtest {

/// The real game without a window, on a clock that moves only with its frames.
class Session {
public:
    static constexpr int framesPerSecond = 60;

    struct Options : AppOptions {
        std::uint64_t seed = 1;
        std::optional<double> now;  // none: where the last session on the data folder stopped, or a fixed date
        bool verbose = false;
    };

    explicit Session(const Options& options);
    ~Session();

    void Launch();
    bool IsLaunched() const { return launched; }

    static std::int64_t FramesIn(double seconds);
    void Step();
    void Run(double seconds);
    /// False when the time runs out first.
    bool RunUntil(const std::function<bool()>& holds, double seconds);
    void Away(double seconds);

    engine::FrameStats Draw();

    /// Ends the game as closing its window does, then checks the log.
    void Quit();
    /// Checks the log, then ends the process without a word to the game.
    [[noreturn]] void Crash();

    LogWatch log;
    engine::RandomSource dice;  // for scripts, so that they draw nothing from the game's own source

private:
    void RememberClock() const;

    std::string clockFile;  // empty with a temporary save
    App app;
    std::unique_ptr<engine::GlWindow> surface;  // made by the first drawing
    bool launched = false;
};

}  // namespace playtest
