#pragma once

#include <functional>

/// The game's real managers on the shipped tables, with no frames: the scene stands, so that windows have somewhere to
/// open, but only the economy is ticked. It needs a playtest session that has not been launched.
class ModelGame {
public:
    /// Starts every manager and enters play. `configure` may change the switches before any of them is read.
    static void Start(const std::function<void()>& configure = {});
    /// One frame of the economy.
    static void Tick(float seconds);
    /// Many frames.
    static void Run(double seconds, float frameTime = 0.05f);
};
