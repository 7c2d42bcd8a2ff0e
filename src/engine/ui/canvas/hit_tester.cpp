/*
 * Lists the outermost canvases with their cameras, topmost first, and asks each in turn for the
 * node under a screen point. The constructor settles that order. At collects the contents of a
 * canvas when it first gets to it and keeps them for later calls.
 */
#include "engine/ui/canvas/hit_tester.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/core/backwards.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

std::vector<int> PlaceInTree(const Node& node) {
    std::vector<int> path;
    // Sibling indices from the root down compare in tree order: {0, 2} comes before {0, 2, 1} and
    // {1}, so a parent precedes its children.
    for (const Node* step = &node; step->Parent(); step = step->Parent()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

/// The renderer's order: layer, order, far to near, then tree order.
bool IsDrawnBefore(const Canvas& a, const Canvas& b, const Camera& camera) {
    const auto keyOf = [&camera](const Canvas& canvas) {
        return std::tuple(canvas.sortingLayer, canvas.sortingOrder, -camera.WorldToScreen(canvas.node().Position()).z);
    };
    if (keyOf(a) != keyOf(b)) return keyOf(a) < keyOf(b);
    return PlaceInTree(a.node()) < PlaceInTree(b.node());
}

}  // namespace

HitTester::HitTester() {
    std::vector<Layer> shown;
    for (Canvas* canvas : Canvas::Active()) {
        if (Canvas::Of(canvas->node()) == canvas) shown.push_back({canvas, canvas->GetCamera()});
    }

    const std::vector<Camera*> cameras = Camera::OnScreen();
    for (const Camera* camera : Backwards(cameras)) {
        std::vector<Canvas*> canvases;
        for (const Layer& layer : shown) {
            // A canvas without a camera matches none here and so takes no presses.
            if (layer.camera == camera) canvases.push_back(layer.canvas);
        }
        // The arguments are swapped, which puts the canvas drawn last first.
        std::ranges::stable_sort(canvases, [camera](Canvas* a, Canvas* b) { return IsDrawnBefore(*b, *a, *camera); });
        for (Canvas* canvas : canvases) layers.push_back({canvas, camera});
        if (camera->clearColor) break;  // it paints over all that lower cameras drew
    }
}

Node* HitTester::At(Vec2 screen) {
    for (Layer& layer : layers) {
        if (!layer.contents) layer.contents.emplace(layer.canvas->node());
        if (Node* node = layer.contents->Hit(layer.camera->ScreenRay(screen))) return node;
    }
    return nullptr;
}

}  // namespace engine
