/*
 * Holds what blended components have in common: reading their sorting fields and applying colour
 * tracks.
 */
#include "engine/render/drawable.h"

namespace engine {

bool AnimateColor(Color& color, std::string_view field, Vec4 value) {
    if (field == "color") {
        color = {value.x, value.y, value.z, value.w};
    } else if (field == "alpha") {
        // Only the first number counts here; red, green and blue keep their values.
        color.a = value.x;
    } else {
        return false;
    }
    return true;
}

void Drawable::Load(const Element& element) {
    element.Read("sortingLayer", sortingLayer);
    element.Read("order", sortingOrder);
    element.Read("depthTest", depthTest);
}

}  // namespace engine
