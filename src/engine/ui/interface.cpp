/*
 * Converts between the screen, the interface's world space and design units, and answers what a
 * press at a point would reach. Questions about a node go through the camera that shows it, so
 * they work for screen canvases and for nodes in a scene. Questions about presses go through
 * HitTester and then bubble up to a button. UpdateLayout sizes the canvases before it arranges
 * what is in them.
 */
#include "engine/ui/interface.h"

#include <limits>

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/active_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas/bubbling.h"
#include "engine/ui/canvas/hit_tester.h"
#include "engine/ui/canvas/node_plane.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

constexpr float cameraDepth = 1000;  // above every scene camera
constexpr float cameraReach = 2000;  // world units each side of the canvases, so that no z is ever clipped

// A node on a canvas is seen through that canvas's camera, any other through a scene camera. The
// result may be null, which callers turn into no answer.
Camera* CameraShowing(const Node& node) {
    const Canvas* canvas = Canvas::Of(node);
    return canvas ? canvas->GetCamera() : Camera::Seeing(node);
}

bool IsOnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < Screen::Size().x && point.y < Screen::Size().y;
}

}  // namespace

Camera& Interface::GetCamera() {
    static Handle<Camera> camera;
    // The camera is made on the first call, and again whenever the handle is found empty.
    if (!camera) {
        Node& node = Scene::Create("InterfaceCamera");
        // Placed at z -1900 with a far plane of 4000, the camera has the canvases at z 100 halfway
        // along its range.
        node.SetLocalPosition({0, worldCentreY, worldZ - cameraReach});
        camera = &node.Add<Camera>();
        camera->orthographic = true;
        // The orthographic size is half the visible height: 5 either side of -10 shows y from -15
        // to -5.
        camera->orthographicSize = worldHeight / 2;
        camera->farPlane = 2 * cameraReach;
        camera->depth = cameraDepth;
        camera->layerMask = Layers::Mask("UI");
        camera->clearColor.reset();
    }
    return *camera;
}

// One design measure is kept and the other follows the screen. At 1080 by 1920 the aspect is
// 0.5625, so the width stays 750 and the height becomes about 1333. At 3 to 4 the height stays
// 1334 and the width becomes about 1000.
Vec2 Interface::CanvasSize() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (aspect > matchHeightAboveAspect) return {designHeight * aspect, designHeight};
    return {designWidth, designWidth / aspect};
}

Vec3 Interface::ScreenToWorld(Vec2 screen) {
    // Both axes are divided by the screen's height, which keeps pixels square. On a screen 1920
    // high a unit is 192 pixels, and the middle of the top edge lands at y -5.
    const Vec2 fromCentre = (screen - Screen::Size() / 2.0f) * worldHeight / Screen::Size().y;
    return {fromCentre.x, fromCentre.y + worldCentreY, worldZ};
}

Vec2 Interface::WorldToScreen(Vec3 world) {
    return Vec2(world.x, world.y - worldCentreY) * Screen::Size().y / worldHeight + Screen::Size() / 2.0f;
}

Vec2 Interface::ScreenToCanvas(Vec2 screen) {
    // The middle of the screen is the origin, so the bottom left corner becomes minus half the
    // canvas size.
    return (screen / Screen::Size() - 0.5f) * CanvasSize();
}

Vec2 Interface::CanvasToScreen(Vec2 point) {
    return (point / CanvasSize() + 0.5f) * Screen::Size();
}

std::optional<Vec2> Interface::ScreenToLocal(const Node& node, Vec2 screen) {
    const Camera* camera = CameraShowing(node);
    return camera ? PointOnPlane(camera->ScreenRay(screen), node) : std::nullopt;
}

std::array<Vec3, 4> Interface::WorldCorners(const Node& node) {
    const Rect rect = node.LocalRect();
    const auto corner = [&node](float x, float y) { return node.LocalToWorld({x, y, 0}); };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

std::optional<Vec2> Interface::ScreenCentre(const Node& node) {
    const Camera* camera = CameraShowing(node);
    if (!camera) return std::nullopt;
    const std::array<Vec3, 4> corners = WorldCorners(node);
    // Corners 0 and 2 are opposite, so their mean is the middle of the rectangle even when the
    // node is turned.
    const Vec3 point = camera->WorldToScreen((corners[0] + corners[2]) / 2.0f);
    if (point.z < 0 && !camera->orthographic) return std::nullopt;
    return Vec2(point);
}

std::optional<Rect> Interface::ScreenRect(const Node& node) {
    const Camera* camera = CameraShowing(node);
    if (!camera) return std::nullopt;
    // The box starts inside out, so that the first corner sets all its sides.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : WorldCorners(node)) {
        const Vec3 point = camera->WorldToScreen(corner);
        // In perspective a point behind the camera has no meaningful place on screen, so a single
        // such corner gives up the whole box.
        if (point.z < 0 && !camera->orthographic) return std::nullopt;
        box = {glm::min(box.min, Vec2(point)), glm::max(box.max, Vec2(point))};
    }
    return box;
}

Node* Interface::HitAt(Vec2 screen) {
    return HitTester().At(screen);
}

Button* Interface::ButtonAt(Vec2 screen) {
    return BubbleTo<Button>(HitAt(screen));
}

bool Interface::Reaches(Vec2 screen, const Node& node) {
    const Node* hit = HitAt(screen);
    const Button* button = BubbleTo<Button>(&node);
    const bool onSameButton = button && BubbleTo<Button>(hit) == button;
    // When the node itself holds the button, only a press that bubbles to that button counts, not
    // one on another button nested inside. For other nodes a hit on anything below them will do.
    if (onSameButton || (button && &button->node() == &node)) return onSameButton;
    return hit && (hit == &node || hit->IsInside(node));
}

std::vector<Button*> Interface::PressableButtons() {
    HitTester tester;
    std::vector<Button*> pressable;
    for (Button* button : ActiveList<Button>::All()) {
        if (!button->interactable) continue;
        const std::optional<Vec2> centre = ScreenCentre(button->node());
        // A button whose centre is covered by something else is left out, as a tap there would
        // bubble elsewhere. The screen's right and top edges count as outside.
        if (centre && IsOnScreen(*centre) && BubbleTo<Button>(tester.At(*centre)) == button)
            pressable.push_back(button);
    }
    return pressable;
}

bool Interface::IsPointerOverInterface() {
    return HitAt(Input::Position()) != nullptr;
}

bool Interface::IsPointerOverButton() {
    return ButtonAt(Input::Position()) != nullptr;
}

void Interface::UpdateLayout() {
    // Canvases come first because layouts measure nodes whose size can depend on them.
    for (Canvas* canvas : Canvas::Active()) canvas->Fit();
    for (Layout* layout : ActiveList<Layout>::All()) {
        // A nested layout is skipped here, since its parent arranges it through ArrangeNested at
        // the moment its size is needed.
        if (!layout->IsArrangedByParent()) layout->Arrange();
    }
}

}  // namespace engine
