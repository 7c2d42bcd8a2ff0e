#pragma once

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

    Handle<Node> ItemGO;

private:
    Handle<SpriteRenderer> sr;
    Color defaultColor;
};

}  // namespace EggShot
