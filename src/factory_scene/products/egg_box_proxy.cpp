/*
 * Tosses a box from its stack to a target and puts it back when it is shown again. Init must run
 * first, since Show restores the pose and parent stored there. MoveToCar raises inFly, which
 * blocks Show until Fly lands the box or Recycle calls the flight off.
 */
#include "factory_scene/products/egg_box_proxy.h"

#include "engine/anim/animator.h"
#include "framework/time/co_delegator.h"

namespace {
constexpr Vec3 tossHeight{0, 2, 0};
}

void EggBoxProxy::Init() {
    defaultData = PointData(node(), true);
    defaultParent = node().Parent();
    m_anim = TryGet<Animator>();
}

void EggBoxProxy::Show(bool show) {
    if (inFly || (show && node().ActiveSelf())) return;
    if (node().Parent() != defaultParent.Ptr()) node().SetParent(*defaultParent);
    node().SetLocalPosition(defaultData.pos);
    node().SetLocalEuler(defaultData.euler);
    node().SetLocalScale(defaultData.scale);
    if (m_anim) m_anim->Rebind();
    SetActive(show);
}

void EggBoxProxy::MoveToCar(Node& target, float flyTime, float delayTime, std::function<void()> action) {
    inFly = true;
    flight = CoDelegator::StartTask(this, Fly(target, flyTime, delayTime, std::move(action)));
}

Routine EggBoxProxy::Fly(Handle<Node> target, float flyTime, float delayTime, std::function<void()> action) {
    co_await Seconds(delayTime);
    // Read after the delay, so the toss starts from where both stand by then. From (0,0,0) to
    // (4,0,0) it passes through (2,2,0).
    const Vec3 start = node().Position(), end = target->Position();
    Tween::Rotate(node(), target->Euler(), flyTime / 2);
    const Tween toss = Tween::MoveAlong(node(), {(start + end) * 0.5f + tossHeight, end}, flyTime);
    co_await toss;
    node().SetParent(*target->Parent(), Keep::World);
    node().SetPosition(target->Position());  // the truck may still have been rolling in
    // Lowered before the callback, so that the callback can already use Show.
    inFly = false;
    if (action) action();
}

void EggBoxProxy::Recycle() {
    // A box that is not flying, such as one that has landed, is left alone.
    if (!std::exchange(inFly, false)) return;
    CoDelegator::StopTask(flight);
    Tween::KillAll(node());
    SetActive(false);
}
