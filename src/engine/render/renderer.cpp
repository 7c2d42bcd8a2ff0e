#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/gl/multisample_buffer.h"
#include "engine/render/gl/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_contents.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

void ClearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Where cameras draw: a texture's framebuffer, or the window's, which has a depth buffer of its own.
struct Target {
    GLuint framebuffer = 0;
    int width = 1;
    int height = 1;
    bool ownDepth = false;

    static Target Of(RenderTexture& texture) { return {texture.Framebuffer(), texture.Width(), texture.Height()}; }
};

/// The GL objects and scratch space that last from frame to frame.
class Stage {
public:
    /// Into the picture, or straight into the window when it is given.
    FrameStats DrawFrame(std::optional<Target> window = std::nullopt);
    RenderTexture& Picture();
    void SmoothEdges(bool smooth);
    /// Whether the window's framebuffer has the depth that models need.
    bool WindowHasDepth();

private:
    void Draw(std::span<Camera* const> cameras, const SceneContents& contents, const Target& target, Color background);
    gl::MultisampleBuffer& MultisampleBufferFor(const Target& target);

    gl::Painter painter;
    std::unique_ptr<RenderTexture> picture;
    std::map<std::pair<int, int>, gl::MultisampleBuffer> multisampleBuffers;
    std::vector<CameraPass> passes;
    bool smoothEdges = true;
    std::optional<bool> windowHasDepth;
};

FrameStats Stage::DrawFrame(std::optional<Target> window) {
    painter.stats = {};
    SpriteAtlas::Shared().Trim();
    const SceneContents contents = SceneContents::Gather();

    for (Camera* camera : Camera::Shown()) {
        if (camera->target && (camera->TakeRenderRequest() || camera->Running())) {
            Draw({&camera, 1}, contents, Target::Of(*camera->target), palette::clear);
        }
    }
    Draw(Camera::OnScreen(), contents, window ? *window : Target::Of(Picture()), palette::black);
    return painter.stats;
}

bool Stage::WindowHasDepth() {
    if (!windowHasDepth) {
        GLint bits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
        windowHasDepth = bits > 0;
    }
    return *windowHasDepth;
}

RenderTexture& Stage::Picture() {
    const int width = std::max(Screen::Width(), 1), height = std::max(Screen::Height(), 1);
    if (!picture || picture->Width() != width || picture->Height() != height) {
        picture = std::make_unique<RenderTexture>(width, height);
    }
    return *picture;
}

void Stage::SmoothEdges(bool smooth) {
    if (smooth != smoothEdges) multisampleBuffers.clear();
    smoothEdges = smooth;
}

gl::MultisampleBuffer& Stage::MultisampleBufferFor(const Target& target) {
    constexpr std::size_t sizesKept = 8;
    const std::pair size(target.width, target.height);
    if (multisampleBuffers.size() >= sizesKept && !multisampleBuffers.contains(size)) multisampleBuffers.clear();
    return multisampleBuffers.try_emplace(size, size.first, size.second, smoothEdges).first->second;
}

void Stage::Draw(std::span<Camera* const> cameras, const SceneContents& contents, const Target& target,
                 Color background) {
    // A shape that hides the whole view hides all that was drawn before it, so the cameras below the one that draws
    // it are not even gathered, and its own models are drawn only for the depth that later shapes are tested against.
    std::size_t bottom = 0;      // the first camera that shows
    std::size_t coverStart = 0;  // the first of its shapes that shows
    bool bottomModels = true;
    // Sprites and text bring their own soft edges, so the passes above the last solid model skip multisampling.
    std::size_t multisampled = 0;
    passes.resize(std::max(passes.size(), cameras.size()));
    const auto build = [&] {
        bottom = coverStart = 0;
        bottomModels = true;
        for (std::size_t i = cameras.size(); i-- > 0;) {
            passes[i].Build(*cameras[i], contents);
            if (const std::optional<std::size_t> cover = passes[i].quads.CoverStart()) {
                bottom = i;
                coverStart = *cover;
                bottomModels = passes[i].quads.DepthTestedFrom(coverStart);
                break;
            }
        }
        multisampled = 0;
        for (std::size_t i = bottom; i < cameras.size(); ++i) {
            if ((i > bottom || bottomModels) && !passes[i].solids.Indices().empty()) multisampled = i + 1;
        }
    };
    // A window's first frame may want dozens of new pictures: they are drawn side by side rather than in turn.
    if (Sprite::RasteriseAhead(build)) build();

    // The window's own depth serves models whose edges are not smoothed.
    const bool buffered = multisampled > 0 && (smoothEdges || !target.ownDepth);
    const GLuint framebuffer = target.framebuffer;
    buffered ? MultisampleBufferFor(target).Bind(framebuffer) : glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, target.width, target.height);
    ClearTo(cameras.empty() ? background : cameras.front()->clearColor.value_or(background));

    for (std::size_t i = bottom; i < cameras.size(); ++i) {
        if (i > bottom && i < multisampled) glClear(GL_DEPTH_BUFFER_BIT);
        if (i > bottom || bottomModels) painter.Draw(passes[i].solids, passes[i].viewProjection);
        painter.Draw(passes[i].quads, passes[i].viewProjection, i == bottom ? coverStart : 0);
        if (i + 1 != multisampled) continue;
        // The later cameras find no depth, whichever way the models were drawn.
        if (!buffered) {
            glClear(GL_DEPTH_BUFFER_BIT);
        } else if (MultisampleBufferFor(target).ResolveInto(framebuffer)) {
            ++painter.stats.copies;
        }
    }
}

// Not a static object: without `Shutdown` there may be no context left to free it in when the process ends.
Stage* stage = nullptr;

Stage& CurrentStage() {
    gl::contextAlive = true;
    if (!stage) stage = new Stage;
    return *stage;
}

}  // namespace

FrameStats Renderer::DrawFrame() {
    return CurrentStage().DrawFrame();
}

std::optional<FrameStats> Renderer::DrawFrameOnWindow(int width, int height) {
    Stage& current = CurrentStage();
    if (width != Screen::Width() || height != Screen::Height() || !current.WindowHasDepth()) return std::nullopt;
    return current.DrawFrame(Target{0, width, height, true});
}

void Renderer::Present(int x, int y, int width, int height) {
    RenderTexture& picture = CurrentStage().Picture();
    const bool sameSize = width == picture.Width() && height == picture.Height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearTo(palette::black);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

bool Renderer::IsSoftware() {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

void Renderer::SmoothEdges(bool smooth) {
    CurrentStage().SmoothEdges(smooth);
}

void Renderer::Finish() {
    glFinish();
}

bool Renderer::SavePng(const std::string& path) {
    constexpr int pixelBytes = 4;
    RenderTexture& picture = CurrentStage().Picture();
    const int width = picture.Width(), height = picture.Height(), pitch = width * pixelBytes;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Framebuffer());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < height / 2; ++row) {
        const auto top = pixels.begin() + static_cast<std::ptrdiff_t>(row) * pitch;
        std::swap_ranges(top, top + pitch, pixels.begin() + static_cast<std::ptrdiff_t>(height - 1 - row) * pitch);
    }
    for (std::size_t alpha = pixelBytes - 1; alpha < pixels.size(); alpha += pixelBytes) pixels[alpha] = UINT8_MAX;

    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 8 * pixelBytes, pitch, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("Cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

void Renderer::Shutdown() {
    delete std::exchange(stage, nullptr);
    gl::contextAlive = false;
}

}  // namespace engine
