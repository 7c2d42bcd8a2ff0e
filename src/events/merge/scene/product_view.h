#pragma once

#include "engine/anim/tween.h"
#include "framework/prelude.h"

namespace engine {
class RigidBody;
}

namespace MergeGame {

class FloorView;

/// Shows one egg: on a floor's line, or, without a floor, on the collecting belt.
class ProductView : public Tracked {
public:
    ProductView() = default;
    ProductView(int eggIndex, FloorView& floor) : index(eggIndex), floorView(&floor) {}

    /// On a line. From progress 1 on, the egg is handed over to the belt.
    void SetProgress(int eggID, float progress);
    /// Slides an egg onto the belt, where it starts to roll.
    void SetFinish(Node& egg);
    void m_Update();
    void HideAll();

    Handle<Node> go;

private:
    void Spawn();
    /// Lets go of the egg, at rest and at its full size.
    Node& Release();

    int index = 0;
    FloorView* floorView = nullptr;
    int productID = 0;
    Handle<RigidBody> body;
    bool run = false;
    Tween tweener;
};

}  // namespace MergeGame
