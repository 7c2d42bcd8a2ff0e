#pragma once

#include <stdexcept>

namespace engine {

/// This machine cannot show the game; what() is one sentence for the player.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
