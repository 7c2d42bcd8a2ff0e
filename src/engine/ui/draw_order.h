#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, lifts its node and all below it over (or sinks them under) the rest of their canvas, for drawing and
/// for presses, and frees them from clips. The rest of the canvas has order 0; equal orders keep tree order.
class DrawOrder : public Component {
public:
    void Load(const Element& element) override { element.Read("order", order); }

    int order = 0;
};

}  // namespace engine
