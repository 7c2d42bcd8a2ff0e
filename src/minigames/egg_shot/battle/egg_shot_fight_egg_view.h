#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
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

    /// What an egg flying `path` over `time` seconds would strike, testing as it does, a frame at a time.
    static std::optional<RayHit> Forecast(const std::vector<Vec3>& path, float time);

private:
    static constexpr float rayDis = 1;
    static constexpr float armedFrom = 0.5f, lookAhead = 0.01f;  // shares of the flight
    static constexpr float hitFxTime = 1, hitFxScale = 2;
    static constexpr float forecastFrame = 1.f / 60;  // seconds

    /// The hit test of an egg at `from` that flies towards `ahead`.
    static std::optional<RayHit> Strike(Vec3 from, Vec3 ahead);

    void TakeCarrier();

    EggShotFightChickenPointView& point;
    Handle<Node> eggGo, eggModelGo;
    Handle<Model> mrEgg;
    std::shared_ptr<const Mesh> defaultMesh;
    Tween tweenerEgg;
};

}  // namespace EggShot
