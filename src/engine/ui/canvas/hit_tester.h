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

    /// A button that gives way to a tag hands the press to what lies under it, when that is a button of the tag.
    Node* At(Vec2 screen);

private:
    Node* Below(Vec2 screen, const Node* under);

    struct Layer {
        Canvas* canvas = nullptr;
        const Camera* camera = nullptr;
        std::optional<CanvasContents> contents{};  // collected when a press gets this far down
    };

    std::vector<Layer> layers;  // the topmost first
};

}  // namespace engine
