#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

/// An egg of the hens' task: a reusable holder with a collider, and the model of whichever hen laid it.
class FarmEggView : public Tracked {
public:
    explicit FarmEggView(Node& game);

    /// With `animal` it falls to the height `posY`, and cannot be caught before it lands.
    void Use(int id, Vec3 pos, float posY, bool animal);
    /// Flies on a curve through the points.
    void Collect(std::vector<Vec3> path, std::function<void()> action);
    void Recycle();

    Handle<Node> tr;

private:
    void RecycleEgg();

    Handle<Node> parentTr, shadowTr, eggTr;
    Handle<Collider> m_collider;
    Tween motion;
    int curID = 0;
};
