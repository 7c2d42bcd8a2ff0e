#include "engine/host/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/host/host_error.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr const char* noDisplay = "There is no display to open a window on; start the game from a graphical desktop.";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing and reports success.
void ChooseVisibleDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw HostError(noDisplay);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

/// Mesa's software renderer would draw on a thread for every core. It is the only drawing there is on a machine
/// without a graphics card, and a window over the busy factory needs six threads for 30 frames a second, so it gets
/// all cores but two, which stay for the game's own threads and the rest of the machine, and no more than eight, past
/// which it gains little. A value of the player's own stays, and graphics cards' drivers do not read it.
void ShareCoresWithSoftwareRenderer() {
    constexpr unsigned keptFree = 2, mostThreads = 8;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned threads = std::clamp(cores > keptFree ? cores - keptFree : 1u, 1u, mostThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

/// Where a window may stand: the display less its panels, and a little room for the title bar.
std::optional<SDL_Rect> RoomOnDisplay() {
    constexpr int usablePercent = 92;
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return std::nullopt;
    const int height = bounds.h * usablePercent / 100;
    return SDL_Rect{bounds.x, bounds.y + (bounds.h - height) / 2, bounds.w, height};
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::OnDisplay(const std::string& title, std::optional<PixelSize> size,
                                              PixelSize designSize) {
    ChooseVisibleDriver();
    ShareCoresWithSoftwareRenderer();
    std::unique_ptr<GlWindow> made(new GlWindow);
    const std::optional<SDL_Rect> room = RoomOnDisplay();
    const auto fitted = [&room](PixelSize wanted) { return room ? wanted.ShrunkInto({room->w, room->h}) : wanted; };
    // A screen asked for keeps its pixels, and is drawn smaller when the display has no room for it.
    const PixelSize screen = size ? *size : fitted(designSize);
    const PixelSize shown = fitted(screen);
    SDL_Point corner{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    if (room) corner = {room->x + (room->w - shown.width) / 2, room->y + (room->h - shown.height) / 2};
    made->Open(title, screen, {corner.x, corner.y, shown.width, shown.height}, SDL_WINDOW_RESIZABLE);
    SDL_SetWindowMinimumSize(made->window, PixelSize::shortestSide, PixelSize::shortestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would pop up over the game
    return made;
}

std::unique_ptr<GlWindow> GlWindow::OffScreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::unique_ptr<GlWindow> made(new GlWindow);
    constexpr int side = PixelSize::shortestSide;
    made->Open("", {side, side}, {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, side, side}, SDL_WINDOW_HIDDEN);
    return made;
}

GlWindow::GlWindow() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver ends the process with an X protocol error instead of failing a call.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw HostError(noDisplay);
}

void GlWindow::Open(const std::string& title, PixelSize screen, const SDL_Rect& place, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // For models drawn straight into a window of the screen's size, and for the stencil that spares shading what
    // opaque interface covers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    initialSize = screen;
    window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        throw HostError(fmt::format("The game needs OpenGL ES 3, which is not available here ({}).", SDL_GetError()));
    }
}

GlWindow::~GlWindow() {
    if (context) {
        Renderer::Shutdown();
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::Size() const {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace engine
