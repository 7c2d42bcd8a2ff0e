/*
 * Turns flat shapes given in local space into vertices, indices and draw runs for one camera.
 * Begin clears the last collection, after which the style, transform and clip stack apply to each
 * shape added until they change. The shape methods end in the private AddPolygon, which moves
 * corners to world space, cuts them by the clip planes, drops what is hidden and appends a
 * triangle fan to the current run. Along the way it notes which shapes hide what was drawn before
 * them, as positions among the indices. The scratch polygon is shared, so the private tests on it
 * are valid only during AddPolygon.
 */
#include "engine/render/quad_batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"

namespace engine {
namespace {

// PushClip adds exactly this many planes and PopClip takes as many away, so the two must change
// together.
constexpr std::size_t planesPerClip = 4;
constexpr int noSlot = -1;

// The colour is mixed before it is multiplied by alpha; AddPolygon does that only after clipping.
QuadVertex Between(const QuadVertex& a, const QuadVertex& b, float share) {
    return {glm::mix(a.position, b.position, share), glm::mix(a.uv, b.uv, share), Lerp(a.color, b.color, share)};
}

/// Where one axis of a sliced sprite is cut, on the screen and as shares of the sprite.
struct Cuts {
    // With min 0, max 100, native 32, borders of 8 and scale 1, the cuts lie at 0, 8, 92 and 100
    // and the shares are 0, 0.25, 0.75 and 1. When max is below min the sprite is mirrored, and
    // the negative scale keeps the borders reaching inwards.
    Cuts(float min, float max, float native, float first, float last, float scale) {
        const float signedScale = max < min ? -scale : scale;
        at = {min, min + first * signedScale, max - last * signedScale, max};
        share = {0, first / native, 1 - last / native, 1};
    }

    std::array<float, 4> at{}, share{};
};

}  // namespace

// The camera is kept by pointer, so it must outlive the collecting and any use of Viewer.
void QuadBatch::Begin(const Camera& viewer, std::span<const Rect> coveredAbove) {
    camera = &viewer;
    const Mat4 projection = viewer.Projection();
    viewProjection = projection * viewer.View();
    covered = {viewProjection, viewer.PixelSize(), coveredAbove};
    // Normalised coordinates span 2 over the height of the view, hence the half: a projection
    // factor of 1 and 1080 pixels give 540 pixels per unit at w 1.
    pixelsPerWorldUnit = projection[1][1] * viewer.PixelSize().y / 2;
    vertices.clear();
    indices.clear();
    runs.clear();
    coverStart.reset();
    dims.clear();
    occluders.clear();
    Reset();
}

void QuadBatch::Reset() {
    transform = Mat4(1);
    style = {};
    clipPlanes.clear();
}

float QuadBatch::PixelsPerUnit() const {
    constexpr float nearest = 0.1f;
    const float stretch = std::max(glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])));
    // The lower limit on w avoids a division by zero and a negative result when the local origin
    // lies at or behind the camera.
    return stretch * pixelsPerWorldUnit / std::max((viewProjection * transform[3]).w, nearest);
}

// The planes are stored in world space, so a later SetTransform does not move a clip already
// pushed. Each pass adds the two opposite sides along one axis; min must not exceed max, or
// nothing passes both.
void QuadBatch::PushClip(Vec2 min, Vec2 max) {
    const Vec3 x(transform[0]), y(transform[1]);
    const Vec3 facing = UnitOr(glm::cross(x, y), Vec3(0));
    for (const Vec3& inward : {glm::cross(y, facing), glm::cross(facing, x)}) {
        const Vec3 normal = UnitOr(inward, Vec3(0));
        // A rectangle scaled to nothing has no normals, and then no point reaches a distance of 1.
        const float shut = normal == Vec3(0) ? 1 : 0;
        clipPlanes.push_back({normal, glm::dot(normal, Transformed(transform, Vec3(min, 0))) + shut});
        clipPlanes.push_back({-normal, -glm::dot(normal, Transformed(transform, Vec3(max, 0)))});
    }
}

void QuadBatch::PopClip() {
    // The inner minimum keeps a pop on an empty stack from wrapping the unsigned size.
    clipPlanes.resize(clipPlanes.size() - std::min(clipPlanes.size(), planesPerClip));
}

// Walks the edges, keeping corners on the inner side and adding a point where an edge crosses the
// plane. Cutting a convex polygon this way leaves it convex, which the fan in AddPolygon relies
// on. An empty polygon stays empty.
void QuadBatch::ClipPolygon(const ClipPlane& plane) {
    const auto height = [&](const QuadVertex& corner) {
        return glm::dot(plane.normal, corner.position) - plane.distance;
    };
    clipped.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const QuadVertex& from = polygon[i];
        const QuadVertex& to = polygon[(i + 1) % polygon.size()];
        const float start = height(from), end = height(to);
        if (start >= 0) clipped.push_back(from);
        // The heights have different signs here, so the divisor is never zero. Heights of 3 and -1
        // give a share of 0.75.
        if ((start >= 0) != (end >= 0)) clipped.push_back(Between(from, to, start / (start - end)));
    }
    polygon.swap(clipped);
}

bool QuadBatch::CoversMuchOfTheScreen() const {
    float area = 0;  // in normalised device coordinates, where the screen is 2 by 2
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec4 a = viewProjection * Vec4(polygon[i].position, 1);
        const Vec4 b = viewProjection * Vec4(polygon[(i + 1) % polygon.size()].position, 1);
        if (a.w <= 0 || b.w <= 0) return false;
        // Sums twice the signed area, whose sign depends on the winding; the whole screen has an
        // area of 4, so the limit of 1 below is a quarter. Parts beyond the screen's edge count
        // too.
        area += a.x / a.w * b.y / b.w - b.x / b.w * a.y / a.w;
    }
    return std::abs(area) / 2 > 1;
}

std::optional<float> QuadBatch::CoversTheView() const {
    if (style.texture || style.additive || style.depthTest) return {};
    float opacity = 1;
    // Colours are interpolated between corners, so no point inside is less opaque than the weakest
    // corner.
    for (const QuadVertex& corner : polygon) opacity = std::min(opacity, corner.color.a * style.alpha);
    // Hides the member of the same name, which holds pixels instead.
    std::vector<Vec2> onScreen;  // normalised device coordinates
    for (const QuadVertex& corner : polygon) {
        const Vec4 clip = viewProjection * Vec4(corner.position, 1);
        if (clip.w <= 0) return {};
        onScreen.emplace_back(clip.x / clip.w, clip.y / clip.w);
    }
    // Each corner of the view lies on the inner side of every edge; a shape made to the view's size runs along them.
    constexpr float onTheEdge = 1e-4f;
    const auto inside = [&](Vec2 point, float turn) {
        for (std::size_t i = 0; i < onScreen.size(); ++i) {
            const Vec2 from = onScreen[i], to = onScreen[(i + 1) % onScreen.size()];
            const Vec2 edge = to - from, toPoint = point - from;
            // The cross product is the distance from the edge times the edge's length. Scaling the
            // tolerance rather than dividing lets an edge of zero length, from two equal corners,
            // pass without a division by zero.
            if (turn * (edge.x * toPoint.y - edge.y * toPoint.x) < -onTheEdge * glm::length(edge)) return false;
        }
        return true;
    };
    for (const float turn : {1.f, -1.f}) {  // the corners may go either way round
        if (std::ranges::all_of(std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)},
                                [&](Vec2 corner) { return inside(corner, turn); })) {
            return opacity;
        }
    }
    return {};
}

// Goes from the last dim backwards, multiplying what each lets through. Two dims of 0.65 leave
// 0.35 and then 0.1225, which is within the 0.15 allowed, so the earlier of the two starts the
// veil; one alone would not do.
std::optional<std::size_t> QuadBatch::VeilStart() const {
    float through = 1;  // of what lies below, the share that shows
    for (auto dim = dims.rbegin(); dim != dims.rend(); ++dim) {
        through *= 1 - dim->opacity;
        if (through <= 1 - veilOpacity) return dim->start;
    }
    return {};
}

std::optional<Rect> QuadBatch::OpaquePixels(bool opaqueTexture) const {
    if ((style.texture && !opaqueTexture) || style.additive || style.depthTest || style.sharpness > 0) return {};
    if (std::ranges::any_of(polygon, [&](const QuadVertex& corner) { return corner.color.a * style.alpha < 1; })) {
        return {};
    }
    const Vec2 pixels = camera->PixelSize();
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    float area = 0;
    Vec2 previous{0};
    // Runs one step past the last corner, back to the first, so that the closing edge enters the
    // area.
    for (std::size_t i = 0; i <= polygon.size(); ++i) {
        const Vec4 clip = viewProjection * Vec4(polygon[i % polygon.size()].position, 1);
        if (clip.w <= 0) return {};
        const Vec2 point = (Vec2(clip) / clip.w + 1.0f) * pixels / 2.0f;
        if (i > 0) area += previous.x * point.y - point.x * previous.y;
        previous = point;
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    // A convex polygon as large as the box around it is that box.
    constexpr float squareness = 1e-4f;
    const Vec2 size = box.Size();
    if (std::abs(area) / 2 < size.x * size.y * (1 - squareness)) return {};
    // A pixel is painted when its centre lies inside; whole pixels within the box have theirs well inside.
    const Rect whole{glm::max(glm::ceil(box.min), Vec2(0)), glm::min(glm::floor(box.max), pixels)};
    const Vec2 wholeSize = whole.Size();
    if (wholeSize.x <= 0 || wholeSize.y <= 0 || wholeSize.x * wholeSize.y < smallestOccluder * pixels.x * pixels.y) {
        return {};
    }
    return whole;
}

bool QuadBatch::DepthTestedFrom(std::size_t index) const {
    std::size_t end = 0;
    for (const Run& run : runs) {
        end += run.indexCount;
        // A run that begins before the index but ends after it counts as well, since all its
        // shapes share one depth test setting.
        if (end > index && run.depthTest) return true;
    }
    return false;
}

// Only the last run can be joined, because shapes must keep their order. Textures A, B, A, C take
// slots 0, 1 and 0, and then C starts a new run at slot 0. May change or add a run, so AddPolygon
// calls it only once the shape is sure to be drawn.
int QuadBatch::TakeSlot(bool wide) {
    if (!runs.empty() && runs.back().depthTest == style.depthTest) {
        Run& run = runs.back();
        // Slots fill from the front, so an empty first slot means the run has no texture. A wide
        // shape may then claim the run as plain, which turns later textured shapes away to a new
        // one.
        if (!style.texture && (!wide || run.plain || !run.textures[0])) {
            run.plain = run.plain || wide;
            return noSlot;
        }
        for (int slot = 0; style.texture && !run.plain && slot < textureSlots; ++slot) {
            const Texture*& held = run.textures[slot];
            if (!held) held = style.texture;
            if (held == style.texture) return slot;
        }
    }
    runs.push_back({{style.texture}, style.depthTest, !style.texture && wide});
    return style.texture ? 0 : noSlot;
}

void QuadBatch::AddPolygon(std::span<const QuadVertex> corners) {
    AddPolygon(corners, false);
}

// The indices grow only at the end, so the positions noted for covers, dims and occluders are
// where this shape begins.
void QuadBatch::AddPolygon(std::span<const QuadVertex> corners, bool opaqueTexture) {
    const auto shows = [&](const QuadVertex& corner) { return corner.color.a * style.alpha > 0; };
    // One visible corner is enough to keep the shape, as its colour fades across to the others.
    if (std::ranges::none_of(corners, shows)) return;

    polygon.assign(corners.begin(), corners.end());
    for (QuadVertex& corner : polygon) corner.position = Transformed(transform, corner.position);
    for (const ClipPlane& plane : clipPlanes) ClipPolygon(plane);
    if (polygon.size() < 3) return;
    if (!covered.rectangles.empty()) {
        onScreen.clear();
        for (const QuadVertex& corner : polygon) onScreen.push_back(covered.At(corner.position));
        if (covered.Hide(onScreen)) return;
    }

    // Has to come after clipping, so that the size is judged by what is left of the shape.
    const auto slot = static_cast<float>(TakeSlot(!style.texture && (style.broad || CoversMuchOfTheScreen())));
    if (const std::optional<float> opacity = CoversTheView()) {
        // A later cover replaces an earlier one, so the last remains. An opaque cover is also kept
        // as a dim, which lets VeilStart stop at it.
        if (*opacity >= 1) coverStart = indices.size();
        dims.push_back({indices.size(), *opacity});
    }
    if (const std::optional<Rect> opaque = OpaquePixels(opaqueTexture)) occluders.push_back({indices.size(), *opaque});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const auto& [position, uv, color] : polygon) {
        const float alpha = std::min(color.a * style.alpha, 1.0f);
        // Premultiplied colour with no alpha adds to what is behind, so one blend function serves both ways.
        const auto packed = PackColor(color.r * alpha, color.g * alpha, color.b * alpha, style.additive ? 0 : alpha);
        vertices.push_back({position, uv, packed, slot, style.edge, style.sharpness, style.grey ? 1.0f : 0.0f});
    }
    // Five corners give three triangles, all sharing the first corner, and so nine indices.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    runs.back().indexCount += 3 * (polygon.size() - 2);
}

void QuadBatch::AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
    AddPolygon(std::array{a, b, c});
}

void QuadBatch::AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d) {
    AddPolygon(std::array{a, b, c, d});
}

void QuadBatch::AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    AddRect(min, max, uvMin, uvMax, color, false);
}

void QuadBatch::AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, bool opaqueTexture) {
    AddPolygon(std::array<QuadVertex, 4>{{{Vec3(min, 0), uvMin, color},
                                          {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color},
                                          {Vec3(max, 0), uvMax, color},
                                          {{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color}}},
               opaqueTexture);
}

float QuadBatch::PixelsPerSpriteUnit(Sprite sprite, Vec2 size) const {
    const Vec2 stretch = glm::abs(size) / sprite.Size();
    // A sprite pulled far along one axis only is a bar or a backdrop, which gains nothing from more pixels.
    return std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y)) * PixelsPerUnit();
}

// Leaves the texture in the style for the shapes that follow, and clears the sharpness so that the
// sprite is not read as a distance field.
Sprite::Region QuadBatch::UseSprite(Sprite sprite, Vec2 size) {
    Sprite::Region region;
    if (sprite) region = sprite.Rasterised(PixelsPerSpriteUnit(sprite, size));
    style.texture = region.texture;
    style.sharpness = 0;
    return region;
}

// True only when a single plane has all four corners outside. A rectangle beyond a corner of the
// clip can fail this test and still be cut to nothing later by ClipPolygon.
bool QuadBatch::ClippedAway(Vec2 min, Vec2 max) const {
    const std::array corners{Transformed(transform, Vec3(min, 0)), Transformed(transform, Vec3(max.x, min.y, 0)),
                             Transformed(transform, Vec3(max, 0)), Transformed(transform, Vec3(min.x, max.y, 0))};
    return std::ranges::any_of(clipPlanes, [&](const ClipPlane& plane) {
        return std::ranges::all_of(
            corners, [&](const Vec3& corner) { return glm::dot(plane.normal, corner) - plane.distance < 0; });
    });
}

void QuadBatch::AddSprite(Sprite sprite, Vec2 min, Vec2 max, Color color) {
    if (ClippedAway(min, max)) {
        // Scrolled out of view, say: its picture is made aside, and the frame does not wait for it.
        if (sprite) sprite.RasteriseSoon(PixelsPerSpriteUnit(sprite, max - min));
        return;
    }
    const Sprite::Region region = UseSprite(sprite, max - min);
    // For a sprite with a border the opaque middle is not the whole sprite, so the full rectangle
    // cannot be claimed as opaque.
    AddRect(min, max, region.uvMin, region.uvMax, color, region.opaqueMiddle && !sprite.Slice().Any());
}

void QuadBatch::AddSlicedSprite(Sprite sprite, Vec2 min, Vec2 max, Color color, float borderScale) {
    const Sprite::Border border = sprite.Slice();
    if (!border.Any()) return AddSprite(sprite, min, max, color);

    // Both axes give way together, so that round corners stay round.
    const Vec2 size = glm::abs(max - min);
    const Vec2 needed(border.left + border.right, border.top + border.bottom);
    float scale = borderScale;
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 in a width of 30 bring the scale down to 0.75 for both axes. An
        // axis without borders is skipped, which also avoids dividing by zero.
        if (needed[axis] > 0) scale = std::min(scale, size[axis] / needed[axis]);
    }

    const Vec2 native = sprite.Size();
    if (ClippedAway(min, max)) return sprite.RasteriseSoon(PixelsPerSpriteUnit(sprite, native * scale));
    // Rasterised for the size at which the borders are drawn, not for the whole rectangle, since
    // the stretched middle needs no finer picture.
    const Sprite::Region region = UseSprite(sprite, native * scale);
    const Cuts x(min.x, max.x, native.x, border.left, border.right, scale);
    // Bottom comes first here, because row 0 starts at min.y.
    const Cuts y(min.y, max.y, native.y, border.bottom, border.top, scale);
    const auto uv = [&](int column, int row) {
        return glm::mix(region.uvMin, region.uvMax, Vec2(x.share[column], y.share[row]));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 from(x.at[column], y.at[row]), to(x.at[column + 1], y.at[row + 1]);
            const bool middle = row == 1 && column == 1;
            // A border of zero width leaves an empty column or row; with only left and right
            // borders, three pieces are drawn instead of nine.
            if (from.x != to.x && from.y != to.y) {
                AddRect(from, to, uv(column, row), uv(column + 1, row + 1), color, middle && region.opaqueMiddle);
            }
        }
    }
}

}  // namespace engine
