#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Soft light in the node's rectangle, drawn as shapes of plain colour: beams that fan out from the middle, or with
/// `beams="0"` a round glow. A picture as large as the screen costs the software renderer a texture lookup for every
/// pixel, while these cost little more than the blending, and only where the light is.
class Rays : public Graphic {
public:
    void Load(const Element& element) override;
    void Draw(QuadBatch& batch) override;

    int beams = 12;    // spread evenly, the first pointing up
    float width = 16;  // of each beam at the middle, in degrees

private:
    void DrawBeams(QuadBatch& batch, Vec2 centre, Vec2 radius) const;
    void DrawGlow(QuadBatch& batch, Vec2 centre, Vec2 radius) const;
};

}  // namespace engine
