#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas/canvas_contents.h"

namespace engine {

class Camera;
class Canvas;

/// Finds what a press would land on, over all canvases as they stand when it is made. It must not outlive a change to
/// the tree.
class HitTester {
public:
    HitTester();

    /// The topmost node that takes presses there, or none.
    Node* At(Vec2 screen);

private:
    struct Layer {
        Canvas* canvas = nullptr;
        const Camera* camera = nullptr;
        std::optional<CanvasContents> contents{};  // collected when a press gets this far down
    };

    std::vector<Layer> layers;  // the topmost first
};

}  // namespace engine
