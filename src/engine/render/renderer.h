#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// What a frame cost.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    int copies = 0;  // of a whole picture into another, each as dear as a layer over it
    /// Pixels in which opaque shapes drawn later leave what comes before them unshaded.
    std::int64_t hiddenPixels = 0;
};

/// Draws the scene. Only these functions need a current OpenGL ES 3 context; it needs no multisampling, because the
/// renderer has buffers of its own, and uses the window's depth only where it has some.
class Renderer {
public:
    /// Draws every camera into an off-screen picture of the screen's size.
    static FrameStats DrawFrame();
    /// Copies that picture, scaled, to a rectangle of the window (pixels, y up), with black around it.
    static void Present(int x, int y, int width, int height);
    /// Draws every camera straight into a window of the screen's size, whose framebuffer has depth: the picture and
    /// the copy cost the software renderer as much as a layer over the whole screen. None, having drawn nothing,
    /// when the window is not so; `DrawFrame` and `Present` then serve.
    static std::optional<FrameStats> DrawFrameOnWindow(int width, int height);
    /// Waits until the frame is really drawn, for timing.
    static void Finish();
    /// Whether the frames are drawn by the processor, as Mesa does when there is no graphics card.
    static bool IsSoftware();
    /// Whether the edges of models are smoothed (on by default). Without a graphics card, smoothing them doubles the
    /// cost of a frame, more than a window can afford.
    static void SmoothEdges(bool smooth);
    /// Whether what an opaque shape drawn later paints over is left unshaded there (on by default). The frames look
    /// the same either way; the software renderer draws them faster. It also keeps a picture of what lies under dims
    /// that hide nearly all of the screen, drawn once, while they stand.
    static void SkipCovered(bool skip);
    /// Writes the picture to a file. Logs an error and gives false when that fails.
    static bool SavePng(const std::string& path);

    /// To be called before the context is destroyed; nothing may be drawn afterwards.
    static void Shutdown();
};

}  // namespace engine
