#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class RigidBody;
}
class FactoryView;

/// A product that has left its line: it slides onto the main belt and rides along -z until it drops into the carton.
class FinishedProductView : public Component {
public:
    /// Units a second, with the speed boost when that is on.
    static float BeltSpeed();

    /// Scenes other than the main factory pass no view.
    void Init(FactoryView* view, Vec3 position, float distance, bool isBigProduct);
    void OnFrame() override;

    void SetRandomEgg();
    void ClickRandomEgg();
    /// Stops it where it is.
    void Reset();
    void Recycle();

    bool isRandomEgg = false;
    float curDis = 0;

private:
    static constexpr float moveTime = 1;  // seconds to slide off the line
    static constexpr float speed = 1.75f;

    Handle<FactoryView> factoryView;
    Handle<RigidBody> m_rig;
    Handle<Collider> m_collider;
    Handle<Node> randomEggFinger;
    Tween slide;
    bool run = false;  // the main belt carries it
};
