#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in a scene, in its node's x-y plane or facing the camera.
class SpriteRenderer : public Drawable {
public:
    void Load(const Element& element) override;
    bool Animate(std::string_view field, Vec4 value) override { return AnimateColor(color, field, value); }
    void Draw(QuadBatch& batch) override;

    /// In the node's own units.
    Vec2 Size() const { return drawSize.value_or(sprite.Size() / pixelsPerUnit); }

    Sprite sprite;
    Color color{1, 1, 1, 1};
    float pixelsPerUnit = 100;
    std::optional<Vec2> drawSize;
    Vec2 origin{0.5f, 0.5f};  // the point of the sprite that lies on the node
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;
    bool additive = false;
    std::optional<Rect> mask;  // in world x and y; nothing is drawn outside it
};

}  // namespace engine
