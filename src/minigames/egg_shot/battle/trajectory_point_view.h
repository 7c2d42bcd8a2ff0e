#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "framework/prelude.h"

namespace EggShot {

/// One dot of an aim line.
class TrajectoryPointView {
public:
    explicit TrajectoryPointView(Node& itemGO)
        : ItemGO(itemGO), sr(itemGO.Get<SpriteRenderer>("circle")), defaultColor(sr->color) {
        Show(false);
    }

    void Show(bool show) { sr->SetEnabled(show); }
    void Clear() {
        Show(false);
        sr->color = defaultColor;
    }
    /// The dot's own colour, or `color` over it.
    void Tint(std::optional<Color> color) { sr->color = color.value_or(defaultColor); }
    Color DrawnColor() const { return sr->color; }
    bool Shown() const { return sr->Enabled(); }

    Handle<Node> ItemGO;

private:
    Handle<SpriteRenderer> sr;
    Color defaultColor;
};

}  // namespace EggShot
