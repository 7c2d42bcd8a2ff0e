/*
 * Puts around a template copy what it needs to be drawn. Graphics without a canvas put the whole
 * copy under a new screen canvas. A camera is then added unless one that shows more than the
 * interface is already on screen, and it is placed by the bounds of the active models.
 */
#include "playtest/showcase.h"

#include <algorithm>
#include <optional>

#include "engine/assets/templates.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_text.h"

namespace playtest {

using namespace engine;

namespace {

bool NeedsCanvas(const Node& copy) {
    return std::ranges::any_of(copy.FindAllBelow<Graphic>(), [](const Handle<Graphic>& graphic) {
        return !graphic->node().Peek<WorldText>() && !Canvas::Of(graphic->node());
    });
}

bool HasSceneCamera() {
    // Only a mask of exactly the UI layer is passed over; a camera that draws UI and another layer
    // counts.
    return std::ranges::any_of(Camera::OnScreen(),
                               [](const Camera* camera) { return camera->layerMask != Layers::Mask("UI"); });
}

Bounds BoundsOfModels(const Node& copy) {
    std::optional<Bounds> all;
    for (const Handle<Model>& model : copy.FindAllBelow<Model>()) {
        if (!model->node().ActiveInTree()) continue;
        const Bounds one = model->WorldBounds();
        all = all ? Bounds{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    // Without an active model the camera frames a cube of side 4 around the origin.
    return all.value_or(Bounds{Vec3(-2), Vec3(2)});
}

/// Looks down on the copy from the front, from just far enough away to take all of it in.
void AddCamera(const Node& copy) {
    constexpr float fieldOfView = 30, tilt = 25;  // degrees
    const Bounds bounds = BoundsOfModels(copy);
    // Half the diagonal of the box; the minimum keeps the distance above zero for a model without
    // extent.
    const float radius = std::max(glm::length(bounds.Size()) / 2, 0.1f);
    // Radius 1 gives 1 / tan 15° = 3.73; an aspect of 0.5 doubles that to 7.46, as a portrait
    // screen is tighter across.
    const float distance = radius / std::tan(Radians(fieldOfView / 2)) / std::min(Screen::Aspect(), 1.f);

    Node& node = Scene::Create("ShowcaseCamera");
    node.SetEuler({tilt, 0, 0});
    node.SetPosition(bounds.Centre() - node.Forward() * distance);
    Camera& camera = node.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    // Stays positive because the distance is at least 3.73 radii: radius 1 gives planes at about
    // 1.37 and 9.46.
    camera.nearPlane = (distance - radius) / 2;
    camera.farPlane = (distance + radius) * 2;
    camera.clearColor = palette::grass;
}

}  // namespace

void Showcase(Node& copy) {
    if (NeedsCanvas(copy)) {
        Node& canvas = Scene::Instantiate(*Templates::Parse(R"(<Canvas name="Showcase" mode="screen" order="50"/>)"));
        copy.SetParent(canvas);
        copy.SetLayerOfTree(canvas.layer);
    }
    if (!HasSceneCamera()) AddCamera(copy);
}

}  // namespace playtest
