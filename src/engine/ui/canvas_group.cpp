/*
 * Reads the group's settings from its element, and lets an animation drive alpha alone, through
 * the value's x.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::Load(const Element& element) {
    element.Read("alpha", alpha);
    element.Read("blocksPresses", blocksPresses);
    element.Read("grey", grey);
}

bool CanvasGroup::Animate(std::string_view field, Vec4 value) {
    if (field != "alpha") return false;
    alpha = value.x;
    return true;
}

}  // namespace engine
