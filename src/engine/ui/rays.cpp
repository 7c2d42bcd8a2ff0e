#include "engine/ui/rays.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/quad_batch.h"

namespace engine {
namespace {

/// How bright the light is at a share of the radius: a few stops, joined straight.
struct Stop {
    float at, alpha;
};
constexpr std::array beamStops{Stop{0, 1}, Stop{0.5f, 0.8f}, Stop{0.98f, 0}};
constexpr std::array glowStops{Stop{0, 1}, Stop{0.3f, 0.75f}, Stop{0.65f, 0.22f}, Stop{1, 0}};

/// The soft edge along each side of a beam, in screen pixels: a hard one crawls as the beams turn.
constexpr float featherPixels = 1.5f;

Vec2 Direction(float degrees) {
    const float angle = Radians(degrees);
    return {std::sin(angle), std::cos(angle)};
}

}  // namespace

void Rays::Load(const Element& element) {
    Graphic::Load(element);
    element.Read("beams", beams);
    element.Read("width", width);
}

void Rays::Draw(QuadBatch& batch) {
    const Rect rect = node().LocalRect();
    if (color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    batch.style.grey = batch.style.grey || grey;
    batch.style.broad = true;
    beams > 0 ? DrawBeams(batch, rect.Centre(), rect.Size() / 2.0f)
              : DrawGlow(batch, rect.Centre(), rect.Size() / 2.0f);
}

void Rays::DrawBeams(QuadBatch& batch, Vec2 centre, Vec2 radius) const {
    const float feather = featherPixels / std::max(batch.PixelsPerUnit(), 1e-3f);
    const auto faded = [&](float alpha) { return color.WithAlpha(color.a * alpha); };
    for (int beam = 0; beam < beams; ++beam) {
        const float middle = 360.0f * float(beam) / float(beams);
        // The beam's two sides run straight from the middle to its far corners.
        const Vec2 left = Direction(middle - width / 2) * radius, right = Direction(middle + width / 2) * radius;
        // Outwards from each side, square to it.
        const Vec2 outLeft = glm::normalize(Vec2(-left.y, left.x)) * feather;
        const Vec2 outRight = glm::normalize(Vec2(right.y, -right.x)) * feather;
        const auto at = [&](Vec2 side, float share, Vec2 out, float alpha) {
            return QuadVertex{Vec3(centre + side * share + out, 0), {}, faded(alpha)};
        };
        for (std::size_t i = 1; i < beamStops.size(); ++i) {
            const Stop inner = beamStops[i - 1], outer = beamStops[i];
            const Vec2 none(0);
            if (inner.at == 0) {
                batch.AddTriangle(at(left, 0, none, inner.alpha), at(left, outer.at, none, outer.alpha),
                                  at(right, outer.at, none, outer.alpha));
            } else {
                batch.AddQuad(at(left, inner.at, none, inner.alpha), at(left, outer.at, none, outer.alpha),
                              at(right, outer.at, none, outer.alpha), at(right, inner.at, none, inner.alpha));
            }
            for (const auto& [side, out] : {std::pair{left, outLeft}, std::pair{right, outRight}}) {
                batch.AddQuad(at(side, inner.at, none, inner.alpha), at(side, outer.at, none, outer.alpha),
                              at(side, outer.at, out, 0), at(side, inner.at, out, 0));
            }
        }
    }
}

void Rays::DrawGlow(QuadBatch& batch, Vec2 centre, Vec2 radius) const {
    // Enough corners that the rim looks round at the size it is seen at.
    const float pixels = std::max(radius.x, radius.y) * batch.PixelsPerUnit();
    const int corners = std::clamp(int(pixels / 6), 12, 64);
    const auto at = [&](int corner, Stop stop) {
        const Vec2 offset = Direction(360.0f * float(corner) / float(corners)) * radius * stop.at;
        return QuadVertex{Vec3(centre + offset, 0), {}, color.WithAlpha(color.a * stop.alpha)};
    };
    for (int corner = 0; corner < corners; ++corner) {
        batch.AddTriangle(at(corner, glowStops[0]), at(corner, glowStops[1]), at(corner + 1, glowStops[1]));
        for (std::size_t i = 2; i < glowStops.size(); ++i) {
            batch.AddQuad(at(corner, glowStops[i - 1]), at(corner, glowStops[i]), at(corner + 1, glowStops[i]),
                          at(corner + 1, glowStops[i - 1]));
        }
    }
}

}  // namespace engine
