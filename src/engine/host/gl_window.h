#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/pixel_size.h"

struct SDL_Window;

namespace engine {

/// A window whose OpenGL ES 3 context is current for as long as it lives. There can be only one.
class GlWindow {
public:
    /// Without a size, `designSize` is shrunk as far as the display needs. Throws HostError.
    static std::unique_ptr<GlWindow> OnDisplay(const std::string& title, std::optional<PixelSize> size,
                                               PixelSize designSize);
    /// Needs no display; good for drawing into pictures. Throws HostError.
    static std::unique_ptr<GlWindow> OffScreen();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    /// The size asked for at the start, whatever the player or the window manager has made of it since.
    PixelSize InitialSize() const { return initialSize; }
    PixelSize Size() const;
    void Swap();

private:
    GlWindow();
    void Open(const std::string& title, PixelSize size, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    PixelSize initialSize;
};

}  // namespace engine
