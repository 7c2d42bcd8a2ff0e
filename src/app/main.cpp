/*
 * Starts the game as a windowed program: main parses the options, and Play builds the app, the
 * window and the loop, then runs until the loop returns. Play's locals go in reverse order, so the
 * loop and the window are gone before App stops the platform.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/app.h"
#include "app/start_error.h"
#include "engine/core/input.h"
#include "engine/host/gl_window.h"
#include "engine/host/window_loop.h"
#include "platform/platform.h"

namespace {

int Play(const AppOptions& options) {
    // The save comes first, so that a second copy of the game stops before it has shown a window.
    App app(options);
    const auto window = engine::GlWindow::OnDisplay("Yolkmere", options.size, AppOptions::designSize);
    engine::Screen::SetSize(window->InitialSize().width, window->InitialSize().height);
    engine::WindowLoop loop(*window, app);
    if (!app.Launch()) return EXIT_FAILURE;
    loop.Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        AppOptions options{.dataDir = platform::DefaultDataDir()};
        CLI::App commandLine("Yolkmere, an idle game of chickens, cows and sheep. The mouse is your finger.",
                             "yolkmere");
        options.AddTo(commandLine);
        // This macro returns from main by itself for a help request or a bad option, so those
        // never reach the catch block.
        CLI11_PARSE(commandLine, argc, argv);
        return Play(options);
    } catch (const std::exception& failure) {
        ReportStartError(failure);
        return EXIT_FAILURE;
    }
}
