/*
 * Turns camera settings and a node's place into matrices, screen points and rays, and decides
 * which cameras count. Every camera enters a shared list when made and leaves it when destroyed;
 * Shown filters and sorts a copy, OnScreen narrows that, and Seeing searches the result from the
 * top. The conversions share HalfHeightAt and PixelSize, so picking and drawing agree for both
 * kinds of view.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/backwards.h"
#include "engine/core/input.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

/// Never destroyed, because the scene and its cameras may be the last things to go.
std::vector<Camera*>& AllCameras() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

/// Half the height in view at a distance.
float HalfHeightAt(const Camera& camera, float distance) {
    // With a field of view of 60 degrees, a distance of 10 gives 10 * tan(30°), about 5.8. A
    // negative distance gives a negative height in perspective, which WorldToScreen passes on.
    return camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView) / 2);
}

}  // namespace

Camera::Camera() {
    AllCameras().push_back(this);
}

Camera::~Camera() {
    // Lists that Shown returned earlier hold plain pointers, so they must not outlive the cameras
    // in them.
    std::erase(AllCameras(), this);
}

void Camera::Load(const Element& element) {
    element.Read("fov", fieldOfView);
    orthographic = element.Read("ortho", orthographicSize);
    element.Read("near", nearPlane);
    element.Read("far", farPlane);
    element.Read("depth", depth);
    if (element.Text("clear", "none") != "none") clearColor = element.Get("clear", palette::black);
    // "sees" replaces the mask and "ignores" then takes layers out of it, so the order matters.
    // With "ignores" alone, the layers come off the mask the camera already had.
    if (element.Has("sees")) layerMask = Layers::Mask(element.Text("sees"));
    if (element.Has("ignores")) layerMask &= ~Layers::Mask(element.Text("ignores"));
}

std::vector<Camera*> Camera::Shown() {
    // A copy, so that the filter below does not unregister hidden cameras.
    std::vector<Camera*> cameras = AllCameras();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->node().ActiveInTree(); });
    // Being stable, the sort leaves cameras of equal depth in the order they were made.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

std::vector<Camera*> Camera::OnScreen() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Shown()) {
        if (camera->target || !camera->Running()) continue;
        // With depths 0, 1 and 2, where the one at 1 clears, the camera at 0 is dropped and 1 and
        // 2 remain.
        if (camera->clearColor) cameras.clear();
        cameras.push_back(camera);
    }
    return cameras;
}

Camera* Camera::Seeing(const Node& subject) {
    const std::vector<Camera*> cameras = OnScreen();
    for (Camera* camera : Backwards(cameras)) {
        if (camera->Sees(subject)) return camera;
    }
    return nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    constexpr float smallest = 1e-6f;
    const Vec3 seen = View() * Vec4(world, 1);
    const Vec2 centre = PixelSize() / 2.0f;
    const float halfHeight = HalfHeightAt(*this, seen.z);
    // At the eye of a perspective camera the division below has no answer, so the point goes to
    // the centre.
    if (std::abs(halfHeight) < smallest) return {centre, seen.z};
    // One factor serves x and y: at 1080 pixels high and an orthographic size of 5, it is 540 / 5
    // = 108 pixels per unit. Behind a perspective camera the factor is negative and mirrors the
    // point, so check z before using x and y.
    return {centre + Vec2(seen) * (centre.y / halfHeight), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 centre = PixelSize() / 2.0f;
    const Vec2 across = (Vec2(screen) - centre) * (HalfHeightAt(*this, screen.z) / centre.y);
    return node().Position() + node().Rotation() * Vec3(across, screen.z);
}

Ray Camera::ScreenRay(Vec2 screen) const {
    const Vec2 centre = PixelSize() / 2.0f;
    // The offset at distance 1 is the sideways step per unit forward. Orthographic rays are all
    // parallel, so theirs is zero.
    const Vec2 slope = orthographic ? Vec2(0) : (screen - centre) * (HalfHeightAt(*this, 1) / centre.y);
    return {ScreenToWorld({screen, nearPlane}), node().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Mat4 Camera::View() const {
    const Quat back = node().Rotation().Inverse();
    // Inverts the node's rotation and position but leaves out its scale, so scaling a camera's
    // node does not resize the view.
    return Compose(back * -node().Position(), back, Vec3(1));
}

Mat4 Camera::Projection() const {
    const float span = farPlane - nearPlane;
    Mat4 projection(0);
    projection[1][1] = 1 / HalfHeightAt(*this, 1);
    projection[0][0] = projection[1][1] / Aspect();
    if (orthographic) {
        projection[2][2] = 2 / span;
        projection[3][2] = -(farPlane + nearPlane) / span;
        projection[3][3] = 1;
    } else {
        // Depth runs from -1 at the near plane to 1 at the far one after division by w, which is
        // the distance along +z. At the near plane this row gives -nearPlane, and w is nearPlane.
        projection[2][2] = (farPlane + nearPlane) / span;
        projection[3][2] = -2 * farPlane * nearPlane / span;
        projection[2][3] = 1;
    }
    return projection;
}

bool Camera::TakeRenderRequest() {
    // Reading also clears the flag, so several requests before the next take count as one.
    return std::exchange(renderRequested, false);
}

}  // namespace engine
