#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

/// One icon of a spray: it bursts out, flies to its counter and goes back to the pool.
class FxCoinProxy : public Component {
public:
    void Init(std::string_view iconStr, std::function<void(double)> onArrival);
    void Spawn(double share, Vec3 spawnPos, Vec3 target, float radius, float size);
    void Collect();
    void Clear();

private:
    static constexpr float speed = 5;             // units a second
    static constexpr float burstSlowness = 0.5f;  // seconds a unit

    void Arrive();

    Handle<Image> imgCoin;
    double gain = 0;
    std::function<void(double)> action;
    Vec3 targetPos{0};
    Tween tweener;
    bool canCollect = false;  // from the end of the burst to the start of the flight
};
