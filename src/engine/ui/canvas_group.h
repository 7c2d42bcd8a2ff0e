#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or greys its node and everything below it together, and can let presses pass through them all.
class CanvasGroup : public Component {
public:
    void Load(const Element& element) override;
    bool Animate(std::string_view field, Vec4 value) override;

    float alpha = 1;
    bool blocksPresses = true;
    bool grey = false;
};

}  // namespace engine
