#pragma once

#include <optional>
#include <string>

#include "engine/host/pixel_size.h"

namespace CLI {
class App;
}

/// The options that the game and playtest have in common.
struct AppOptions {
    static constexpr engine::PixelSize designSize{750, 1334};

    /// Declares them on a command line, which fills this object when it is parsed.
    void AddTo(CLI::App& commandLine);

    std::string dataDir;    // empty: a fresh temporary folder
    std::string cloudDir;   // empty: inside the data folder
    std::string assetsDir;  // its files shadow the shipped ones
    std::optional<engine::PixelSize> size;
};
