/*
 * Loads the settings shared by images and labels, after those of Drawable, and hands animated
 * fields to AnimateColor.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Load(const Element& element) {
    Drawable::Load(element);
    element.Read("color", color);
    element.Read("grey", grey);
    element.Read("touch", touch);
}

bool Graphic::Animate(std::string_view field, Vec4 value) {
    return AnimateColor(color, field, value);
}

}  // namespace engine
