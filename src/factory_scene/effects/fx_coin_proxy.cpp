/*
 * Flies one pooled icon in two legs, a burst to a random point on a circle around the start and
 * then a flight to the target, and pays its share through the callback. `Init` comes before
 * `Spawn`; from there the end of one tween starts the next step, `Collect` and then `Arrive`.
 */
#include "factory_scene/effects/fx_coin_proxy.h"

#include "engine/ui/image.h"
#include "framework/pool/object_pool.h"
#include "framework/tools/tool_mgr.h"

void FxCoinProxy::Init(std::string_view iconStr, std::function<void(double)> onArrival) {
    imgCoin = Get<Image>("imgIcon");
    ToolMgr::SetSprite(*imgCoin, iconStr);
    action = std::move(onArrival);
    canCollect = false;
    SetActive(true);
}

void FxCoinProxy::Spawn(double share, Vec3 spawnPos, Vec3 target, float radius, float size) {
    gain = share;
    targetPos = target;
    node().SetPosition(spawnPos);
    node().SetLocalScale(size);

    const auto angle = static_cast<float>(ToolMgr::RangeWithMax(0, 360));
    const Vec3 flyPos = ToolMgr::GetRotPos(spawnPos + Vec3(0, radius, 0), spawnPos, angle);
    // The time grows with the radius: 0.75 units at 0.5 seconds a unit take 0.375 seconds.
    tweener = Tween::Move(node(), flyPos, radius * burstSlowness).OnComplete(this, [this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    // Repeated calls, and calls during the burst, end here, so the flight starts once per `Spawn`.
    if (!std::exchange(canCollect, false)) return;
    tweener.Kill();
    const float seconds = glm::distance(node().Position(), targetPos) / speed;
    tweener = Tween::Move(node(), targetPos, seconds).OnComplete(this, [this] { Arrive(); });
}

void FxCoinProxy::Arrive() {
    // Taken first: the callback may start another spray, which reuses this very icon.
    const auto onArrival = std::exchange(action, nullptr);
    Clear();
    if (onArrival) onArrival(gain);
}

void FxCoinProxy::Clear() {
    tweener.Kill();
    ObjectPool::Recycle(node(), false);
}
