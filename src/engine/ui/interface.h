#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Button;
class Camera;
class Node;

/// Measures of, and questions about, the interface as a whole. Screen points are pixels with y up.
class Interface {
public:
    static constexpr float designWidth = 750;
    static constexpr float designHeight = 1334;
    static constexpr float matchHeightAboveAspect = 0.7f;

    // The interface's own world space.
    static constexpr float worldHeight = 10;
    static constexpr float worldCentreY = -10;
    static constexpr float worldZ = 100;

    /// The camera of all screen canvases; it is made when first wanted.
    static Camera& GetCamera();
    /// The size of a screen canvas in design units.
    static Vec2 CanvasSize();

    /// Between the screen and the interface's world space.
    static Vec3 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec3 world);
    /// Between the screen and design units from the centre of a screen canvas.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 point);
    /// The point under the screen point in the local space of a node of any canvas; none when its plane is missed.
    static std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen);

    /// Bottom left, top left, top right, bottom right.
    static std::array<Vec3, 4> WorldCorners(const Node& node);
    /// The middle of a node's rectangle (or the position of a node in a scene) on screen, through the camera that
    /// shows it. None when no camera does or it lies behind it; the point may be off screen.
    static std::optional<Vec2> ScreenCentre(const Node& node);
    /// The box on screen round a node's rectangle, through the camera that shows it; none as for `ScreenCentre`.
    static std::optional<Rect> ScreenRect(const Node& node);

    /// The topmost node that a press at this point would land on, or none.
    static Node* HitAt(Vec2 screen);
    /// The button that such a press would bubble to, interactable or not, or none.
    static Button* ButtonAt(Vec2 screen);
    /// Whether a press at this point lands on the node, below it, or on the same button as a press on it would.
    static bool Reaches(Vec2 screen, const Node& node);
    /// The interactable buttons that a tap on their centre would click.
    static std::vector<Button*> PressableButtons();

    static bool IsPointerOverInterface();
    static bool IsPointerOverButton();

    /// Fits the canvases and arranges all rows, columns and grids now, rather than at the end of the frame.
    static void UpdateLayout();
};

}  // namespace engine
