#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

/// Something that a canvas draws in its node's rectangle: an image or a label.
class Graphic : public Drawable {
public:
    void Load(const Element& element) override;
    bool Animate(std::string_view field, Vec4 value) override;

    Color color{1, 1, 1, 1};
    bool grey = false;
    bool touch = true;  // whether a press stops here
};

}  // namespace engine
