/*
 * Fits a canvas to the view of the camera that shows it, and draws its contents when a batch
 * belongs to that camera. Changing the mode, camera or height match ends in Fit, which poses the
 * node according to the mode and leaves world canvases and nested ones as they are. GetCamera
 * makes the choice of camera for both fitting and drawing, so a camera canvas is drawn by the one
 * it was placed before.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/core/backwards.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"
#include "engine/ui/active_list.h"
#include "engine/ui/canvas/canvas_contents.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/placement.h"

namespace engine {
namespace {

constexpr float nearEnough = 1e-5f;  // world units

/// Makes a node a screen's worth of design units, `height` high in the world.
void FillView(Node& node, Vec2 size, Vec3 centre, Quat rotation, float height) {
    Resize(node, size);

    // The parent's scale is divided out so that the world height comes out right: 10 high for 1000
    // units under a parent scaled by 2 needs 10 / 1000 / 2 = 0.005. A parent scale of 0 counts as
    // 1, to avoid dividing by it.
    const float parentScale = node.Parent() ? node.Parent()->WorldScale().y : 1;
    const Vec3 scale(height / size.y / (parentScale != 0 ? parentScale : 1));
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (glm::distance(node.Position(), centre) > nearEnough) node.SetPosition(centre);
    // Rotations are compared by where they take a point that lies on no axis, because a quaternion
    // and its negative turn things alike.
    const Vec3 probe(1, 2, 3);
    if (glm::distance(node.Rotation() * probe, rotation * probe) > nearEnough) node.SetRotation(rotation);
}

}  // namespace

void Canvas::Load(const Element& element) {
    const std::string name = element.Text("mode", "screen");
    if (name != "screen" && name != "camera" && name != "world") element.Error("mode is screen, camera or world");
    SetMode(name == "world" ? Mode::World : name == "camera" ? Mode::Camera : Mode::Screen);
    Drawable::Load(element);
    element.Read("distance", distance);
}

void Canvas::OnCreate() {
    if (mode == Mode::Screen) Interface::GetCamera();
    Fit();
}

void Canvas::OnEnable() {
    ActiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(this);
}

Canvas* Canvas::Of(const Node& node) {
    Canvas* outermost = nullptr;
    for (const Node* step = &node; step; step = step->Parent()) {
        // The climb goes on past the first canvas found, so a nested canvas yields to the one
        // around it.
        if (Canvas* canvas = step->Peek<Canvas>()) outermost = canvas;
    }
    return outermost;
}

const std::vector<Canvas*>& Canvas::Active() {
    return ActiveList<Canvas>::All();
}

void Canvas::SetMode(Mode value) {
    mode = value;
    // This resets depthTest on each change of mode, so a different choice for a camera canvas has
    // to be made afterwards. Draw ignores it for a screen canvas.
    depthTest = mode == Mode::World;
    Fit();
}

void Canvas::SetCamera(Camera* value) {
    camera = value;
    Fit();
}

Camera* Canvas::GetCamera() const {
    Camera* interfaceCamera = &Interface::GetCamera();
    if (mode == Mode::Screen) return interfaceCamera;
    // A set camera that is not running is passed over, and the search goes on as if none were set.
    if (camera && camera->Running()) return camera.Ptr();
    if (mode == Mode::Camera) {
        if (const Handle<Camera> above = node().FindAbove<Camera>()) return above.Ptr();
    }

    const std::vector<Camera*> cameras = Camera::OnScreen();
    for (Camera* candidate : Backwards(cameras)) {
        if (candidate == interfaceCamera || !candidate->Sees(node())) continue;
        // A camera canvas will be moved to its camera by Fit, so its present depth does not
        // matter. A world canvas stays put and must already lie between the near and far planes.
        if (mode == Mode::Camera) return candidate;
        const float depth = candidate->WorldToScreen(node().Position()).z;
        if (depth >= candidate->nearPlane && depth <= candidate->farPlane) return candidate;
    }
    return nullptr;
}

void Canvas::SetHeightMatch(float share) {
    heightMatch = share;
    Fit();
}

Vec2 Canvas::DesignSize() const {
    if (!heightMatch) return Interface::CanvasSize();
    const Vec2 pixelsPerUnit = Screen::Size() / Vec2(Interface::designWidth, Interface::designHeight);
    // The share weighs the two scales as powers. At 2 pixels per unit across and 1 down, a share
    // of 0 divides the screen by 2, 1 divides it by 1, and 0.5 by about 1.41.
    return Screen::Size() / (std::pow(pixelsPerUnit.x, 1 - *heightMatch) * std::pow(pixelsPerUnit.y, *heightMatch));
}

void Canvas::Fit() {
    if (mode == Mode::World) return;
    if (const Canvas* outermost = Of(node()); outermost && outermost != this) return;

    if (mode == Mode::Screen) {
        node().SetLayer("UI");
        FillView(node(), DesignSize(), {0, Interface::worldCentreY, Interface::worldZ}, {}, Interface::worldHeight);
    } else if (const Camera* viewer = GetCamera()) {
        const Node& eye = viewer->node();
        // Half of what a perspective camera sees at that distance: a field of 60 degrees at
        // distance 5 gives 5 * tan(30°), about 2.89.
        const float halfHeight =
            viewer->orthographic ? viewer->orthographicSize : distance * std::tan(Radians(viewer->fieldOfView) / 2);
        FillView(node(), DesignSize(), eye.Position() + eye.Forward() * distance, eye.Rotation(), 2 * halfHeight);
    } else {
        // Without a camera there is no pose to take, but the size is still known, so the node gets
        // that much.
        Resize(node(), DesignSize());
    }
}

bool Canvas::IsOutOfView(const QuadBatch& batch) const {
    const Camera& viewer = batch.Viewer();
    const Vec3 point = viewer.WorldToScreen(node().Position());
    if (point.z < viewer.nearPlane || point.z > viewer.farPlane) return true;

    // Children may stick out of the rectangle, so the margin is generous.
    const Vec2 pixels = viewer.PixelSize();
    const float margin = glm::length(node().Size()) * batch.PixelsPerUnit() + pixels.y / 2;
    return !Rect{Vec2(-margin), pixels + margin}.Contains(point);
}

void Canvas::Draw(QuadBatch& batch) {
    if (mode == Mode::World) {
        if (&batch.Viewer() == &Interface::GetCamera() || IsOutOfView(batch)) return;
    } else if (&batch.Viewer() != GetCamera()) {
        return;
    }
    batch.style.depthTest = depthTest && mode != Mode::Screen;
    CanvasContents(node()).Draw(batch);
}

}  // namespace engine
