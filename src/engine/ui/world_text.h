#pragma once

#include "engine/ui/label.h"

namespace engine {

/// Text that stands in a scene without a canvas, sorted among sprites. Its font size and rectangle are in scene units.
class WorldText : public Label {
public:
    static constexpr float defaultFontSize = 0.4f;

    WorldText() { format.fontSize = defaultFontSize; }
};

}  // namespace engine
