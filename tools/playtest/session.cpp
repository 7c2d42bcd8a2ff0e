/*
 * Drives the app in fixed steps of 1/60 s, so game time follows the number of steps and not the
 * wall clock. The constructor sets screen, clock, seed and locale before Launch loads the first
 * scene. Run and RunUntil then go forward through Step, while Away jumps the clock.
 */
#include "playtest/session.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/host/gl_window.h"
#include "platform/local/local_platform.h"
#include "playtest/script_error.h"

namespace playtest {

using namespace engine;

namespace {

double RememberedClock(const std::string& file) {
    constexpr DateTime firstDay{2027, 3, 1, 12};
    double seconds = 0;
    // An empty name or a missing file fails to open, so the read fails and the fixed date is used.
    return std::ifstream(file) >> seconds ? seconds : static_cast<double>(firstDay.ToUnix());
}

}  // namespace

Session::Session(const Options& options)
    : log(options.verbose),
      dice(~options.seed),
      clockFile(options.dataDir.empty() ? "" : options.dataDir + "/playtest_clock"),
      app(options) {
    const PixelSize size = options.size.value_or(AppOptions::designSize);
    Screen::SetSize(size.width, size.height);
    Clock::SetNow(options.now ? *options.now : RememberedClock(clockFile));
    Random::Seed(options.seed);
    platform::Local().device.SetLocale("en");
}

Session::~Session() = default;

void Session::Launch() {
    if (launched) return;
    launched = true;
    if (!app.Launch()) Fail("the first scene cannot be loaded");
}

std::int64_t Session::FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.01 s gives 0.6, so one frame, and 0.005 s gives 0.3, so none.
    return std::llround(seconds * framesPerSecond);
}

void Session::Step() {
    app.Step(1.f / framesPerSecond);
}

void Session::Run(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Session::RunUntil(const std::function<bool()>& holds, double seconds) {
    // The condition is tested before the first step and again after the last: 0.05 s allows three
    // steps and four tests.
    for (auto frames = FramesIn(seconds); !holds(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

void Session::Away(double seconds) {
    app.SetFocus(false);
    // Moved while the app is out of focus, so the whole absence passes without a frame.
    Clock::SetNow(Clock::Now() + seconds);
    app.SetFocus(true);
    Step();
}

FrameStats Session::Draw() {
    if (!surface) surface = GlWindow::OffScreen();
    const FrameStats stats = Renderer::DrawFrame();
    Renderer::Finish();
    return stats;
}

void Session::Quit() {
    log.place = "quitting";
    app.SetFocus(false);
    RememberClock();
    log.Check();
}

void Session::Crash() {
    log.Check();
    RememberClock();
    // _Exit runs no destructors and need not flush stdio, so buffered output would be lost without
    // this.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void Session::RememberClock() const {
    if (!clockFile.empty()) std::ofstream(clockFile) << fmt::format("{}\n", Clock::Now());
}

}  // namespace playtest
