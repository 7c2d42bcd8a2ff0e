#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

/// Shows the scene along its node's +z axis, on the screen or in a texture. Screen points are pixels, y up.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    void Load(const Element& element) override;

    /// Every camera on a node that is shown, in drawing order.
    static std::vector<Camera*> Shown();
    /// The running cameras that show on the screen, the topmost last. One that clears hides all below it.
    static std::vector<Camera*> OnScreen();
    /// The topmost of those that sees a node's layer, or none.
    static Camera* Seeing(const Node& subject);

    bool Sees(const Node& other) const { return other.IsIn(layerMask); }

    /// x and y in pixels; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// Starts on the near plane; the direction has length 1.
    Ray ScreenRay(Vec2 screen) const;

    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 View() const;
    Mat4 Projection() const;

    /// Draws a disabled camera into its target once, with the next frame that is drawn while its node is active.
    void RequestRender() { renderRequested = true; }
    bool TakeRenderRequest();

    bool orthographic = false;
    float fieldOfView = 60;      // vertical, in degrees
    float orthographicSize = 5;  // half the height in view
    float nearPlane = 0.3f;
    float farPlane = 200;

    float depth = 0;  // higher cameras draw later
    std::uint32_t layerMask = ~Layers::Mask("UI");
    std::optional<Color> clearColor;  // none: what lower cameras drew shows through
    std::shared_ptr<RenderTexture> target;

private:
    bool renderRequested = false;
};

}  // namespace engine
