#pragma once

namespace engine {

/// What the window's loop drives: the game, as far as the engine knows it.
class HostClient {
public:
    virtual ~HostClient() = default;

    /// Runs one frame; `seconds` have passed since the one before.
    virtual void Step(float seconds) = 0;
    /// No frames run between a loss of focus and its return.
    virtual void SetFocus(bool focused) = 0;
};

}  // namespace engine
