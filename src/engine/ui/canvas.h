#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

class Camera;

/// The root of a piece of interface: it draws the images, labels and particles below it in tree order, and presses
/// find them through it. Canvases of one camera stack by `sortingLayer` and `sortingOrder`.
class Canvas : public Drawable {
public:
    enum class Mode {
        Screen,  // fills the screen, above every scene
        Camera,  // fills the view of a scene camera, and sorts among that scene's sprites
        World,   // stands in a scene with its node's own pose and size
    };

    void Load(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(QuadBatch& batch) override;
    bool DrawsDescendants() const override { return true; }

    /// The outermost canvas that a node is on, or none.
    static Canvas* Of(const Node& node);
    static const std::vector<Canvas*>& Active();

    Mode GetMode() const { return mode; }
    void SetMode(Mode value);

    /// The camera that shows this canvas and that it is pressed through, or none. Unless one is set, that is the
    /// topmost scene camera that sees it.
    Camera* GetCamera() const;
    void SetCamera(Camera* value);

    /// Gives a screen or camera canvas its pose and size. Happens by itself every frame.
    void Fit();
    /// 0 keeps the design width, 1 the design height. Unless it is set, the screen's aspect decides.
    void SetHeightMatch(float share);

    float distance = 5;  // of a camera canvas from its camera

private:
    bool IsOutOfView(const QuadBatch& batch) const;

    Vec2 DesignSize() const;

    std::optional<float> heightMatch;
    Mode mode = Mode::Screen;
    Handle<Camera> camera;
};

}  // namespace engine
