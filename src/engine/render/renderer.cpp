#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <limits>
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

constexpr std::size_t mostOccluders = 16;  // the stencil marks each with a number of its own

void ClearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glStencilMask(UINT8_MAX);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Where cameras draw: a texture's framebuffer, or the screen's picture or window, which have depth of their own and
/// may have a stencil.
struct Target {
    GLuint framebuffer = 0;
    int width = 1;
    int height = 1;
    bool ownDepth = false;
    bool stencil = false;

    static Target Of(RenderTexture& texture) { return {texture.Framebuffer(), texture.Width(), texture.Height()}; }
};

/// The pixels within any of the rectangles.
std::int64_t AreaOf(std::span<const Rect> rectangles) {
    std::vector<float> xs;
    for (const Rect& rect : rectangles) xs.insert(xs.end(), {rect.min.x, rect.max.x});
    std::ranges::sort(xs);
    double area = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        std::vector<std::pair<float, float>> spans;
        for (const Rect& rect : rectangles) {
            if (rect.min.x <= xs[i - 1] && rect.max.x >= xs[i]) spans.emplace_back(rect.min.y, rect.max.y);
        }
        std::ranges::sort(spans);
        float reached = std::numeric_limits<float>::lowest();
        for (const auto& [from, to] : spans) {
            area += double{xs[i] - xs[i - 1]} * std::max(0.0f, to - std::max(from, reached));
            reached = std::max(reached, to);
        }
    }
    return std::llround(area);
}

/// The GL objects and scratch space that last from frame to frame.
class Stage {
public:
    /// Into the picture, or straight into the window when it is given.
    FrameStats DrawFrame(std::optional<Target> window = std::nullopt);
    RenderTexture& Picture();
    void SmoothEdges(bool smooth);
    void SkipCovered(bool skip) { skipCovered = skip; }
    /// The window's framebuffer as a target, when it has the depth that models need.
    std::optional<Target> Window(int width, int height);

private:
    /// The screen's picture, with depth and stencil of its own.
    struct PictureBuffers {
        std::unique_ptr<RenderTexture> texture;
        std::unique_ptr<gl::DepthStencil> depth;
    };
    struct WindowBuffers {
        bool depth = false;
        bool stencil = false;
    };

    /// What lies below a veil on the screen, drawn once and shown again in the frames after, while that camera still
    /// draws a veil and the screen keeps its size.
    struct KeptPicture {
        std::unique_ptr<RenderTexture> texture;
        const Camera* camera = nullptr;
    };
    /// Where a veil stands in a frame: its camera and where its shape begins.
    struct Veil {
        std::size_t camera = 0;
        std::size_t start = 0;
    };

    /// Which cameras and shapes a frame draws.
    struct Plan {
        std::size_t bottom = 0;        // the first camera that shows
        std::size_t coverStart = 0;    // the first of its shapes that shows
        bool bottomModels = true;      // whether its models are drawn
        std::size_t multisampled = 0;  // the cameras up to this one draw models
        bool showKept = false;         // the kept picture stands for all below the bottom's first shape
        std::optional<Veil> keepAt;    // the veil, whose picture is to be kept or is shown
    };

    /// Builds the passes from the top camera down to the lowest that shows. `keepBelowVeil`: what a veil hides may be
    /// kept.
    Plan Build(std::span<Camera* const> cameras, const SceneContents& contents, bool keepBelowVeil);
    /// `onScreen`: the target is the screen, where what a veil hides may be drawn once and kept.
    void Draw(std::span<Camera* const> cameras, const SceneContents& contents, const Target& target, Color background,
              bool onScreen = false);
    /// The rectangles of the passes from `bottom` on, the shapes of the bottom one from `coverStart` on, that their
    /// opaque shapes paint over; at most `mostOccluders` of the largest, in drawing order. With `before`, only those
    /// whose shapes come before that point.
    void FindOccluders(std::size_t bottom, std::size_t coverStart, std::size_t cameraCount,
                       std::optional<Veil> before = std::nullopt);
    /// Whether what lies below the veil of the pass can be kept as a picture: nothing from the veil on needs the
    /// models' depth.
    bool CanKeepBelow(std::span<Camera* const> cameras, std::size_t camera) const;
    /// The kept picture, made to the target's size; one of another size is thrown away.
    RenderTexture& KeptTexture(const Target& target);
    /// Copies the colour of one framebuffer into another of the same size, and binds the target's again.
    void Copy(GLuint from, GLuint to, const Target& target);
    /// Hands the occluders' rectangles to the painter.
    void HideOccluded();
    /// Where the shapes of a camera's occluders begin.
    std::span<const std::size_t> OccludersOf(std::size_t camera);
    /// Clears and marks the target's stencil, when it has one.
    void MarkAgain(const Target& target);
    gl::MultisampleBuffer& MultisampleBufferFor(const Target& target);

    gl::Painter painter;
    PictureBuffers picture;
    std::map<std::pair<int, int>, gl::MultisampleBuffer> multisampleBuffers;
    std::vector<CameraPass> passes;
    bool smoothEdges = true;
    bool skipCovered = true;
    std::optional<WindowBuffers> windowBuffers;
    KeptPicture kept;

    /// Of the frame's occluders: each one's camera and where its shape begins, and the rectangle it paints.
    struct Occluder {
        std::size_t camera = 0;
        QuadBatch::Occluder shape;
    };
    std::vector<Occluder> occluders;
    std::vector<std::size_t> starts;  // scratch space
    std::vector<Rect> covered;        // the same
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
    if (window) {
        Draw(Camera::OnScreen(), contents, *window, palette::black, true);
    } else {
        RenderTexture& texture = Picture();
        Draw(Camera::OnScreen(), contents, {texture.Framebuffer(), texture.Width(), texture.Height(), true, true},
             palette::black, true);
    }
    return painter.stats;
}

std::optional<Target> Stage::Window(int width, int height) {
    if (!windowBuffers) {
        GLint depthBits = 0, stencilBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &depthBits);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                              &stencilBits);
        windowBuffers = {depthBits > 0, stencilBits >= 8};
    }
    if (!windowBuffers->depth) return std::nullopt;
    return Target{0, width, height, true, windowBuffers->stencil};
}

RenderTexture& Stage::Picture() {
    const int width = std::max(Screen::Width(), 1), height = std::max(Screen::Height(), 1);
    RenderTexture* texture = picture.texture.get();
    if (!texture || texture->Width() != width || texture->Height() != height) {
        picture.depth.reset();
        picture.texture = std::make_unique<RenderTexture>(width, height);
        picture.depth = std::make_unique<gl::DepthStencil>(picture.texture->Framebuffer(), width, height);
    }
    return *picture.texture;
}

void Stage::FindOccluders(std::size_t bottom, std::size_t coverStart, std::size_t cameraCount,
                          std::optional<Veil> before) {
    occluders.clear();
    if (!skipCovered) return;
    if (before) cameraCount = std::min(cameraCount, before->camera + 1);
    for (std::size_t i = bottom; i < cameraCount; ++i) {
        for (const QuadBatch::Occluder& shape : passes[i].quads.Occluders()) {
            const bool drawnBefore = !before || i < before->camera || shape.start < before->start;
            if ((i > bottom || shape.start >= coverStart) && drawnBefore) occluders.push_back({i, shape});
        }
    }
    if (occluders.size() <= mostOccluders) return;
    const auto area = [](const Occluder& occluder) {
        const Vec2 size = occluder.shape.pixels.Size();
        return size.x * size.y;
    };
    std::vector<Occluder> largest = occluders;
    std::ranges::nth_element(largest, largest.begin() + mostOccluders - 1, std::greater{}, area);
    const float smallestKept = area(largest[mostOccluders - 1]);
    std::erase_if(occluders, [&](const Occluder& occluder) { return area(occluder) < smallestKept; });
    occluders.resize(std::min(occluders.size(), mostOccluders));
}

void Stage::HideOccluded() {
    std::vector<Rect> hidden;
    for (const Occluder& occluder : occluders) hidden.push_back(occluder.shape.pixels);
    painter.stats.hiddenPixels = AreaOf(hidden);
    painter.Hide(std::move(hidden));
}

std::span<const std::size_t> Stage::OccludersOf(std::size_t camera) {
    starts.clear();
    for (const Occluder& occluder : occluders) {
        if (occluder.camera == camera) starts.push_back(occluder.shape.start);
    }
    return starts;
}

void Stage::MarkAgain(const Target& target) {
    if (!target.stencil) return;
    const Vec2 size(target.width, target.height);
    glStencilMask(UINT8_MAX);
    glClear(GL_STENCIL_BUFFER_BIT);
    painter.MarkHidden(size);
}

bool Stage::CanKeepBelow(std::span<Camera* const> cameras, std::size_t camera) const {
    const std::optional<std::size_t> veil = passes[camera].quads.VeilStart();
    if (!veil || passes[camera].quads.DepthTestedFrom(*veil)) return false;
    for (std::size_t i = camera + 1; i < cameras.size(); ++i) {
        if (!passes[i].solids.Indices().empty()) return false;
    }
    return true;
}

RenderTexture& Stage::KeptTexture(const Target& target) {
    if (!kept.texture || kept.texture->Width() != target.width || kept.texture->Height() != target.height) {
        kept.texture = std::make_unique<RenderTexture>(target.width, target.height);
    }
    return *kept.texture;
}

void Stage::Copy(GLuint from, GLuint to, const Target& target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    ++painter.stats.copies;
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

Stage::Plan Stage::Build(std::span<Camera* const> cameras, const SceneContents& contents, bool keepBelowVeil) {
    // A shape that hides the whole view hides all that was drawn before it, so the cameras below the one that draws
    // it are not even gathered, and its own models are drawn only for the depth that later shapes are tested against.
    // Below a veil whose picture is kept, nothing is gathered either.
    Plan plan;
    const bool keptFits =
        kept.texture && kept.texture->Width() == Screen::Width() && kept.texture->Height() == Screen::Height();
    // What the opaque shapes of the cameras above paint over is left out of those below.
    covered.clear();
    for (std::size_t i = cameras.size(); i-- > 0;) {
        passes[i].Build(*cameras[i], contents, covered);
        if (const std::optional<std::size_t> cover = passes[i].quads.CoverStart()) {
            plan.bottom = i;
            plan.coverStart = *cover;
            plan.bottomModels = passes[i].quads.DepthTestedFrom(*cover);
            break;
        }
        if (keepBelowVeil && !plan.keepAt && CanKeepBelow(cameras, i)) {
            plan.keepAt = Veil{i, *passes[i].quads.VeilStart()};
            if (keptFits && kept.camera == cameras[i]) {
                plan.bottom = i;
                plan.coverStart = plan.keepAt->start;
                plan.bottomModels = false;
                plan.showKept = true;
                break;
            }
        }
        if (!skipCovered) continue;
        for (const QuadBatch::Occluder& occluder : passes[i].quads.Occluders()) covered.push_back(occluder.pixels);
    }
    // Sprites and text bring their own soft edges, so the passes above the last solid model skip multisampling.
    for (std::size_t i = plan.bottom; i < cameras.size(); ++i) {
        if ((i > plan.bottom || plan.bottomModels) && !passes[i].solids.Indices().empty()) plan.multisampled = i + 1;
    }
    return plan;
}

void Stage::Draw(std::span<Camera* const> cameras, const SceneContents& contents, const Target& target,
                 Color background, bool onScreen) {
    passes.resize(std::max(passes.size(), cameras.size()));
    Plan plan;
    const auto build = [&] { plan = Build(cameras, contents, onScreen && skipCovered); };
    // A window's first frame may want dozens of new pictures: they are drawn side by side rather than in turn.
    if (Sprite::RasteriseAhead(build)) build();
    const std::size_t bottom = plan.bottom, coverStart = plan.coverStart, multisampled = plan.multisampled;
    const bool bottomModels = plan.bottomModels, showKept = plan.showKept;
    std::optional<Veil>& keepAt = plan.keepAt;

    // The target's own depth serves models whose edges are not smoothed.
    const bool buffered = multisampled > 0 && (smoothEdges || !target.ownDepth);
    // What is below a veil is taken from the target itself, once all of it is there.
    if (keepAt && buffered && keepAt->camera < multisampled) keepAt.reset();
    if (onScreen && !keepAt) kept = {};

    // Within the rectangles that opaque shapes paint, nothing drawn before them is shaded. The kept picture has no
    // holes: the occluders above the veil may move while it stands.
    FindOccluders(bottom, coverStart, target.stencil ? cameras.size() : 0, showKept ? std::nullopt : keepAt);
    HideOccluded();
    const Vec2 size(target.width, target.height);

    const GLuint framebuffer = target.framebuffer;
    buffered ? MultisampleBufferFor(target).Bind(framebuffer) : glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, target.width, target.height);
    ClearTo(cameras.empty() ? background : cameras.front()->clearColor.value_or(background));
    painter.MarkHidden(size);
    if (showKept) Copy(kept.texture->Framebuffer(), framebuffer, target);

    for (std::size_t i = bottom; i < cameras.size(); ++i) {
        if (i > bottom && i < multisampled) glClear(GL_DEPTH_BUFFER_BIT);
        if (i > bottom || bottomModels) painter.Draw(passes[i].solids, passes[i].viewProjection);
        const std::size_t from = i == bottom ? coverStart : 0;
        if (keepAt && !showKept && i == keepAt->camera) {
            painter.Draw(passes[i].quads, passes[i].viewProjection, from, OccludersOf(i), keepAt->start);
            Copy(framebuffer, KeptTexture(target).Framebuffer(), target);
            kept.camera = cameras[i];
            painter.Draw(passes[i].quads, passes[i].viewProjection, std::max(from, keepAt->start));
        } else {
            painter.Draw(passes[i].quads, passes[i].viewProjection, from, OccludersOf(i));
        }
        if (i + 1 != multisampled) continue;
        // The later cameras find no depth, whichever way the models were drawn.
        if (!buffered) {
            glClear(GL_DEPTH_BUFFER_BIT);
        } else if (MultisampleBufferFor(target).ResolveInto(framebuffer)) {
            ++painter.stats.copies;
            // The copy brings the colour alone: the target's stencil is marked afresh.
            MarkAgain(target);
        }
    }
    painter.ShowAll();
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
    if (width != Screen::Width() || height != Screen::Height()) return std::nullopt;
    const std::optional<Target> window = current.Window(width, height);
    if (!window) return std::nullopt;
    return current.DrawFrame(*window);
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

void Renderer::SkipCovered(bool skip) {
    CurrentStage().SkipCovered(skip);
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
