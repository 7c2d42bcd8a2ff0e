/*
 * Runs the client frame by frame while the window has the focus, and waits for events while it has
 * not. After each frame or wait, Run empties the event queue, whose events change the focus, the
 * pointer and the closed flag that the next turn reads. SetFocus keeps the button, the sound, the
 * client and the frame clock in step with the focus. Mouse positions go through the same viewport
 * that places the picture, so a click lands on what is drawn under it.
 */
#include "engine/host/window_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/host/gl_window.h"
#include "engine/host/host_client.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr std::chrono::nanoseconds framePeriod{1'000'000'000 / 60};
constexpr std::chrono::nanoseconds softwareFramePeriod{1'000'000'000 / 30};  // half the work for the processor
constexpr int signalCheckMilliseconds = 250;  // a signal does not end the wait for an event
constexpr int stopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the signal handler, which may do little more than set an atomic; Run looks at it once
// a turn.
std::atomic<bool> stopRequested = false;

}  // namespace

WindowLoop::WindowLoop(GlWindow& window, HostClient& client)
    : window(window), client(client), period(Renderer::IsSoftware() ? softwareFramePeriod : framePeriod) {
    for (const int signal : stopSignals) std::signal(signal, [](int) { stopRequested = true; });
    if (Renderer::IsSoftware()) Renderer::SmoothEdges(false);
    Audio::OpenDevice();
}

WindowLoop::~WindowLoop() {
    Audio::CloseDevice();
}

void WindowLoop::Run() {
    // Starting the clock here keeps the time since construction out of the first step.
    lastFrame = nextFrame = Timer::now();
    while (!closed && !stopRequested) {
        focused ? RunFrame() : WaitForEvent();
        for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    }
    SetFocus(false);
}

void WindowLoop::RunFrame() {
    const Timer::time_point now = Timer::now();
    // Measured from start to start, so the sleep at the end of the last frame counts too.
    client.Step(std::chrono::duration<float>(now - lastFrame).count());
    lastFrame = now;

    Audio::Update();
    Show();

    // A late frame is not made up for with hurried ones.
    nextFrame = std::max(nextFrame + period, Timer::now());
    // At 60 frames a second, 10 ms of work leaves a sleep of about 6.7 ms. After 40 ms the
    // deadline moves up to now, there is no sleep, and the next frame has a full period again.
    std::this_thread::sleep_until(nextFrame);
}

void WindowLoop::WaitForEvent() {
    SDL_Event event;
    // Takes one event at most; Run polls the rest.
    if (SDL_WaitEventTimeout(&event, signalCheckMilliseconds)) OnEvent(event);
}

void WindowLoop::Show() {
    const PixelSize size = window.Size();
    bool drawn = false;
    // Stays false unless the direct way gives a result; then the frame is drawn apart and
    // presented within the viewport.
    Guarded([&] { drawn = Renderer::DrawFrameOnWindow(size.width, size.height).has_value(); });
    if (!drawn) {
        Guarded(Renderer::DrawFrame);
        const Rect view = Viewport();
        Renderer::Present(int(view.min.x), int(view.min.y), int(view.Size().x), int(view.Size().y));
    }
    window.Swap();
}

void WindowLoop::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION:
            pointer = ToScreen(event.motion.x, event.motion.y);
            if (focused) Input::Move(pointer);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer = ToScreen(event.button.x, event.button.y);
            // The focus comes first: gaining it lets go of the button, which would undo a press
            // made before.
            if (event.button.state == SDL_PRESSED) SetFocus(true);
            SetHeld(event.button.state == SDL_PRESSED);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Keyboard::SetHeld(event.key.keysym.sym, event.type == SDL_KEYDOWN); break;
        case SDL_MOUSEWHEEL:
            if (focused) Input::Scroll(event.wheel.preciseY);
            break;
    }
}

void WindowLoop::OnWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetFocus(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!focused) Show();  // drawing changes nothing, and the window may have no picture to copy
            break;
    }
}

void WindowLoop::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    SetHeld(false);  // the release would go to another window
    Audio::SetPaused(!focused);
    client.SetFocus(focused);
    // The time spent resting must not reach the client as one huge step.
    lastFrame = nextFrame = Timer::now();
}

void WindowLoop::SetHeld(bool value) {
    // Repeats are dropped, so each Release follows a Press.
    if (held == value) return;
    held = value;
    held ? Input::Press(pointer) : Input::Release(pointer);
}

Rect WindowLoop::Viewport() const {
    const PixelSize outer = window.Size();
    // A 750x1334 screen in a 1000x1334 window keeps its size and starts at x = 125, with a bar on
    // either side.
    const PixelSize inner = PixelSize{Screen::Width(), Screen::Height()}.FittedInto(outer);
    const Vec2 corner((outer.width - inner.width) / 2, (outer.height - inner.height) / 2);
    return {corner, corner + Vec2(inner.width, inner.height)};
}

Vec2 WindowLoop::ToScreen(int windowX, int windowY) const {
    const Rect view = Viewport();
    // SDL counts y from the top and the screen from the bottom, hence the flip. In that same
    // window, x = 500 gives (500 - 125) / 750, half the screen's width. A point on a bar falls
    // outside the screen's range.
    return (Vec2(windowX, window.Size().height - windowY) - view.min) / view.Size() * Screen::Size();
}

}  // namespace engine
