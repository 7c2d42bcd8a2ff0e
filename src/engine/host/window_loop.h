#pragma once

#include <chrono>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class GlWindow;
class HostClient;

/// Plays a client in a window: the mouse as the pointer, 60 frames a second (30 when the processor draws them), sound,
/// and rest without the focus.
class WindowLoop {
public:
    WindowLoop(GlWindow& window, HostClient& client);
    ~WindowLoop();

    /// Until the window is closed or the process is asked to end; the client has lost the focus when this returns.
    void Run();

private:
    using Timer = std::chrono::steady_clock;

    void RunFrame();
    void WaitForEvent();
    /// Draws the frame into the window and shows it.
    void Show();

    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(int kind);
    void SetFocus(bool value);
    void SetHeld(bool value);

    /// Where the picture lies in the window, in the window's pixels.
    Rect Viewport() const;
    Vec2 ToScreen(int windowX, int windowY) const;

    GlWindow& window;
    HostClient& client;
    const std::chrono::nanoseconds period;  // between the starts of two frames

    bool closed = false;
    bool focused = true;  // a bare X server never says so
    bool held = false;
    Vec2 pointer{0};

    Timer::time_point lastFrame, nextFrame;
};

}  // namespace engine
