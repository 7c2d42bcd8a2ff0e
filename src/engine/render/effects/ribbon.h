#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// A band through some points that faces the camera: what trails and lines share.
class Ribbon : public Drawable {
public:
    void Load(const Element& element) override;
    bool Animate(std::string_view field, Vec4 value) override;

    Sprite sprite;  // stretched along the whole band
    float width = 0.1f;
    float endWidth = 0.1f;
    Color color{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool additive = false;

protected:
    struct Joint {
        Vec3 position;  // in the world
        float along;    // 0 at the start, 1 at the end
    };

    void DrawBand(QuadBatch& batch, std::span<const Joint> joints, bool closed) const;
};

}  // namespace engine
