#pragma once

#include <functional>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/model/model.h"
#include "framework/prelude.h"

namespace EggShot {

class EggShotFightChickenPointView;

/// What an egg would meet on its way: a hit box that it strikes, and the first point where it would sink into
/// something solid that it does not strike, such as the storeys of a tower.
struct EggFlightForecast {
    std::optional<RayHit> hit;
    std::optional<Vec3> buried;
};

/// One egg of a chicken's volley. One that misses lies where it fell until it is fired again.
class EggShotFightEggView {
public:
    explicit EggShotFightEggView(EggShotFightChickenPointView& slot) : point(slot) {}

    void Fire(const std::vector<Vec3>& path, float time);
    void OnUpdate();
    void Recycle();

    /// What an egg flying `path` over `time` seconds would strike, testing as it does, a frame at a time, and where it
    /// would first be inside what `solid` holds.
    static EggFlightForecast Forecast(const std::vector<Vec3>& path, float time,
                                      const std::function<bool(Vec3)>& solid);
    /// The first point along `path`, as an egg flies it, for which `reached` holds.
    static std::optional<Vec3> FirstPoint(const std::vector<Vec3>& path, const std::function<bool(Vec3)>& reached);

private:
    static constexpr float rayDis = 1;
    static constexpr float armedFrom = 0.5f, lookAhead = 0.01f;  // shares of the flight
    static constexpr float hitFxTime = 1, hitFxScale = 2;
    static constexpr float forecastFrame = 1.f / 60;  // seconds
    static constexpr float pathStep = 0.005f;         // of the flight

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
