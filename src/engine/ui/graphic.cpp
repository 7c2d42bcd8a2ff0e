#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Load(const Element& element) {
    Drawable::Load(element);
    element.Read("color", color);
    element.Read("grey", grey);
    element.Read("touch", touch);
}

bool Graphic::Animate(std::string_view field, Vec4 value) {
    if (field == "color") {
        color = {value.x, value.y, value.z, value.w};
    } else if (field == "alpha") {
        color.a = value.x;
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
