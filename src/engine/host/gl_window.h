#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/pixel_size.h"

struct SDL_Rect;
struct SDL_Window;

namespace engine {

/// A window whose OpenGL ES 3 context is current for as long as it lives. There can be only one.
class GlWindow {
public:
    /// Without a size, the screen is `designSize` shrunk as far as the display needs. A window that would not fit on
    /// the display is made smaller, keeping the screen's aspect and its size in pixels. Throws HostError.
    static std::unique_ptr<GlWindow> OnDisplay(const std::string& title, std::optional<PixelSize> size,
                                               PixelSize designSize);
    /// Needs no display; good for drawing into pictures. Throws HostError.
    static std::unique_ptr<GlWindow> OffScreen();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// The screen's size in pixels, whatever the display, the player or the window manager has made of the window.
    PixelSize InitialSize() const { return initialSize; }
    PixelSize Size() const;
    void Swap();

private:
    GlWindow();
    void Open(const std::string& title, PixelSize screen, const SDL_Rect& place, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    PixelSize initialSize;
};

}  // namespace engine
