#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/geometry.h"
#include "engine/render/sprite.h"

namespace engine {

class Camera;
class Texture;

/// A corner of a quad or polygon, in the space given to `QuadBatch::SetTransform`. The colour is not premultiplied.
struct QuadVertex {
    Vec3 position{0, 0, 0};
    Vec2 uv{0, 0};
    Color color{1, 1, 1, 1};
};

/// Collects flat, blended shapes in drawing order. Transforms and clipping happen here and blending is per shape, so
/// only a change of depth test or one texture too many starts a new draw call.
class QuadBatch {
public:
    /// How the shapes that follow are drawn. The renderer resets it before each drawable.
    struct Style {
        const Texture* texture = nullptr;  // none: plain colour
        float alpha = 1;                   // multiplies every colour
        bool additive = false;
        bool grey = false;
        bool depthTest = true;
        /// Plain shapes that together cover much of the screen, such as light beams: like one large plain shape they
        /// get a run that samples no texture.
        bool broad = false;
        /// With `sharpness` above 0 the texture is a distance field: alpha = (red - edge) * sharpness + 0.5.
        float edge = 0.5f;
        float sharpness = 0;
    };

    /// A vertex as the graphics card gets it.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  // premultiplied
        float slot, edge, sharpness, grey;
    };

    /// Every pixel of a run samples each of its textures, which costs more on the software renderer than the draw
    /// calls that a third texture starts.
    static constexpr int textureSlots = 2;

    /// A stretch of indices that one draw call covers.
    struct Run {
        std::array<const Texture*, textureSlots> textures{};
        bool depthTest = true;
        /// Holds plain colour only: a shape over much of the screen, such as a dim layer, samples nothing.
        bool plain = false;
        std::size_t indexCount = 0;
    };

    /// A rectangle of whole pixels that a shape paints opaque, and where that shape begins among the indices.
    struct Occluder {
        std::size_t start = 0;
        Rect pixels;
    };

    /// Smaller shapes do not repay testing the stencil for everything below them.
    static constexpr float smallestOccluder = 1.0f / 16;  // of the view
    /// Dims over the whole view together at least this opaque let what is below them show by a few levels at most:
    /// the ground behind a full-screen advertisement is so, and a window's dim over another's, but not a window's
    /// ordinary dim (about two thirds) alone.
    static constexpr float veilOpacity = 0.85f;

    Style style;

    /// Forgets all shapes and starts collecting for a camera. Shapes that fall wholly within the `covered` pixels,
    /// which opaque shapes of the cameras above paint over, are left out.
    void Begin(const Camera& viewer, std::span<const Rect> covered = {});
    /// Goes back to the plain style, no transform and no clip.
    void Reset();
    const Camera& Viewer() const { return *camera; }

    /// Local to world; positions given after this are local.
    void SetTransform(const Mat4& localToWorld) { transform = localToWorld; }
    /// How many screen pixels one local unit covers at the local origin.
    float PixelsPerUnit() const;

    /// Until the matching `PopClip`, cuts shapes to a rectangle of the current local space. Clips nest.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    /// A convex polygon with its corners in order, either way round.
    void AddPolygon(std::span<const QuadVertex> corners);
    void AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);
    void AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d);
    void AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);

    /// Makes a sprite's atlas page the texture, rasterised for drawing the whole sprite at `size` local units.
    Sprite::Region UseSprite(Sprite sprite, Vec2 size);
    /// The sprite stretched over a rectangle; no sprite gives plain colour.
    void AddSprite(Sprite sprite, Vec2 min, Vec2 max, Color color);
    /// The same, but the sprite's border keeps its size (times `borderScale`, and less when it would not fit).
    void AddSlicedSprite(Sprite sprite, Vec2 min, Vec2 max, Color color, float borderScale = 1);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Run>& Runs() const { return runs; }
    /// Where the last shape that hides the whole view begins among the indices: opaque plain colour over every pixel,
    /// drawn without the depth test, such as the ground of a window that fills the screen. What was drawn before it,
    /// by this camera or by those below, cannot show.
    std::optional<std::size_t> CoverStart() const { return coverStart; }
    /// Where the veil begins among the indices: the latest of the dims, shapes of plain colour over every pixel of the
    /// view drawn without the depth test, from which on they are together at least `veilOpacity` opaque. What was
    /// drawn before it barely shows through.
    std::optional<std::size_t> VeilStart() const;
    /// Whether a shape from that index on is drawn with the depth test, and so needs the models' depth.
    bool DepthTestedFrom(std::size_t index) const;
    /// The shapes, in order, that paint a sizeable upright rectangle of the view opaque, whatever lies below: plain
    /// colour or the opaque middle of a sprite, wholly opaque in the style, drawn without the depth test. Nothing
    /// drawn before one of them, by this camera or by those below, shows within its rectangle.
    const std::vector<Occluder>& Occluders() const { return occluders; }

private:
    /// Points with dot(normal, point) >= distance are kept.
    struct ClipPlane {
        Vec3 normal;
        float distance = 0;
    };

    /// `opaqueTexture`: the style's texture is opaque wherever the shape samples it.
    void AddPolygon(std::span<const QuadVertex> corners, bool opaqueTexture);
    void AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, bool opaqueTexture);
    void ClipPolygon(const ClipPlane& plane);
    /// The screen pixels a native unit of the sprite that drawing it at `size` local units asks for.
    float PixelsPerSpriteUnit(Sprite sprite, Vec2 size) const;
    /// Whether a rectangle of local space lies wholly outside the clip, so that nothing of it would be drawn.
    bool ClippedAway(Vec2 min, Vec2 max) const;
    /// The slot of the style's texture in the current run, which a `wide` plain shape keeps free of textures.
    int TakeSlot(bool wide);
    /// Whether the polygon covers more than a quarter of the screen.
    bool CoversMuchOfTheScreen() const;
    /// Whether the polygon, drawn in plain colour without the depth test in the current style, paints every pixel of
    /// the view; and how opaque it is there at the least.
    std::optional<float> CoversTheView() const;
    /// The whole pixels that the polygon paints opaque, when it is an upright rectangle drawn opaque in the current
    /// style.
    std::optional<Rect> OpaquePixels(bool opaqueTexture) const;

    const Camera* camera = nullptr;
    Mat4 viewProjection{1};
    CoveredPixels covered;
    std::vector<Vec2> onScreen;    // scratch space, in pixels
    float pixelsPerWorldUnit = 1;  // at a clip-space w of 1
    Mat4 transform{1};
    std::vector<ClipPlane> clipPlanes;

    std::vector<QuadVertex> polygon, clipped;  // scratch space, in world coordinates
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::optional<std::size_t> coverStart;
    /// Of each dim, where it begins and how opaque it is at the least.
    struct Dim {
        std::size_t start = 0;
        float opacity = 0;
    };
    std::vector<Dim> dims;
    std::vector<Occluder> occluders;
};

}  // namespace engine
