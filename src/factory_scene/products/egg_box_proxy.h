#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/pool/point_data.h"

/// One box of the stack, which can be tossed onto the truck.
class EggBoxProxy : public Component {
public:
    /// Remembers where it stands as its place on the stack.
    void Init();
    /// Puts it back there; nothing while it flies.
    void Show(bool show);
    void MoveToCar(Node& target, float flyTime, float delayTime, std::function<void()> action);
    /// Calls a flight off.
    void Recycle();

    bool inFly = false;

private:
    Routine Fly(Handle<Node> target, float flyTime, float delayTime, std::function<void()> action);

    PointData defaultData;
    Handle<Node> defaultParent;
    Handle<Animator> m_anim;
    RoutineHandle flight;
};
