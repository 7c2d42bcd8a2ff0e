#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite, or plain colour without one, over its node's rectangle. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    /// The side that `fill` grows from. The radial ones sweep from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    void Load(const Element& element) override;
    bool Animate(std::string_view field, Vec4 value) override;
    void Draw(QuadBatch& batch) override;

    /// Gives the node the size written in the sprite's file.
    void SetNativeSize();

    Sprite sprite;
    float fill = 1;  // the share that is drawn
    FillFrom fillFrom = FillFrom::Left;
    float borderScale = 1;  // also the scale of a tile
    bool keepAspect = false;
    bool tiled = false;
    bool additive = false;

private:
    void DrawWhole(QuadBatch& batch, Vec2 min, Vec2 max) const;
    void DrawLinearFill(QuadBatch& batch, Vec2 min, Vec2 max) const;
    void DrawRadialFill(QuadBatch& batch, Vec2 min, Vec2 max) const;

    bool plain = true;  // an image that once had a sprite shows nothing without one, rather than a block of colour
};

}  // namespace engine
