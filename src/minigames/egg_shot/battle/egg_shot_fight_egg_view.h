#pragma once

#include "engine/anim/tween.h"
#include "engine/render/model/model.h"
#include "framework/prelude.h"

namespace EggShot {

class EggShotFightChickenPointView;

/// One egg of a chicken's volley. One that misses lies where it fell until it is fired again.
class EggShotFightEggView {
public:
    explicit EggShotFightEggView(EggShotFightChickenPointView& slot) : point(slot) {}

    void Fire(const std::vector<Vec3>& path, float time);
    void OnUpdate();
    void Recycle();

private:
    static constexpr float rayDis = 1;
    static constexpr float armedFrom = 0.5f, lookAhead = 0.01f;  // shares of the flight
    static constexpr float hitFxTime = 1, hitFxScale = 2;

    void TakeCarrier();

    EggShotFightChickenPointView& point;
    Handle<Node> eggGo, eggModelGo;
    Handle<Model> mrEgg;
    std::shared_ptr<const Mesh> defaultMesh;
    Tween tweenerEgg;
};

}  // namespace EggShot
