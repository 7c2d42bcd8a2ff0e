/*
 * Flies one egg along a path and finds what it strikes, and predicts the same for an egg not yet
 * fired. Fire takes a carrier from the pool if none is held, and starts a tween that moves it.
 * OnUpdate then turns the carrier and casts a short ray ahead; a hit is reported to the fight view
 * and the egg is recycled. Forecast shares Strike and the arming point with the real flight, so
 * the two must change together.
 */
#include "minigames/egg_shot/battle/egg_shot_fight_egg_view.h"

#include "engine/anim/path.h"
#include "engine/render/effects/trail.h"
#include "framework/pool/object_pool.h"
#include "minigames/borrowed_product.h"
#include "minigames/egg_shot/battle/egg_shot_fight_chicken_point_view.h"
#include "minigames/egg_shot/battle/egg_shot_fight_view.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"

namespace EggShot {

void EggShotFightEggView::TakeCarrier() {
    eggGo = ObjectPool::Get("EggShot", "EggShot", *point.ItemGO);
    if (!eggGo) return;                       // without a carrier this egg is not laid
    eggGo->SetLayerOfTree(Layers::standard);  // on the slot's layer, eggs would hit each other
    eggModelGo = TryBorrowProduct(Format("Egg_{0}", point.chickenID), eggGo->At("model"));
    if (!eggModelGo) return;  // the carrier still flies and strikes, with nothing to show
    mrEgg = eggModelGo->Child(0).Child(0).Get<Model>();
    defaultMesh = mrEgg->GetMesh();
    // The pooled product wears the fight's common egg mesh for now; its own is kept in defaultMesh
    // for Recycle to put back.
    mrEgg->SetMesh(EggShotCtrl::Instance().fightView->eggMesh->GetMesh());
}

void EggShotFightEggView::Fire(const std::vector<Vec3>& path, float time) {
    if (!eggGo) TakeCarrier();
    if (!eggGo) return;
    tweenerEgg.Kill();
    eggGo->SetPosition(path.front());
    eggGo->SetEuler(Vec3(0));
    // Cleared after the move, or the trail would streak from where the egg last lay to the new
    // start.
    eggGo->Get<Trail>("Trail").Clear();
    tweenerEgg = Tween::MoveAlong(eggGo, path, time, PathType::CatmullRom).SetEase(Ease::Linear);
}

void EggShotFightEggView::OnUpdate() {
    if (!eggGo || !tweenerEgg.Running()) return;
    const float flown = tweenerEgg.Elapsed();
    const Vec3 ahead = tweenerEgg.PathPoint(flown + lookAhead);
    eggGo->LookAt(ahead);
    // In the first half of the flight the egg turns but strikes nothing: for a flight of 2
    // seconds, that is the first second.
    if (flown < armedFrom) return;
    const auto hit = Strike(eggGo->Position(), ahead);
    if (!hit) return;
    // EggHit may ignore the node because of its tag, but the egg is used up all the same.
    EggShotCtrl::Instance().fightView->EggHit(hit->node, point.curLv);
    ObjectPool::PlayFx("fx_eggHit", hitFxTime, hit->point, Vec3(hitFxScale));
    Recycle();
}

std::optional<RayHit> EggShotFightEggView::Strike(Vec3 from, Vec3 ahead) {
    static const std::uint32_t mask = Layers::Mask("Ray");
    return Physics::Raycast({from, Quat::LookRotation(ahead - from) * Vec3(0, 0, 1)}, rayDis, mask);
}

// An egg is not stopped by what is not a hit box: it flies on through, hidden.
EggFlightForecast EggShotFightEggView::Forecast(const std::vector<Vec3>& path, float time,
                                                const std::function<bool(Vec3)>& solid) {
    EggFlightForecast forecast;
    if (time <= 0) return forecast;
    const Path way(path, PathType::CatmullRom);
    // One frame as a share of the flight: at 2 seconds it is 1/120, so about 120 samples cover the
    // path.
    const float step = forecastFrame / time;
    const auto sink = [&](Vec3 at) {
        if (!forecast.buried && solid(at)) forecast.buried = at;
    };
    // Before the arming point an egg can sink into something solid but cannot strike, so no ray is
    // cast here.
    for (float flown = 0; flown < armedFrom; flown += step) sink(way.PointAt(flown));
    for (float flown = armedFrom; flown < 1 && !forecast.hit; flown += step) {
        const Vec3 at = way.PointAt(flown);
        sink(at);
        forecast.hit = Strike(at, way.PointAt(flown + lookAhead));
    }
    return forecast;
}

std::optional<Vec3> EggShotFightEggView::FirstPoint(const std::vector<Vec3>& path,
                                                    const std::function<bool(Vec3)>& reached) {
    const Path way(path, PathType::CatmullRom);
    // The step does not depend on flight time, and the point returned may lie up to one step past
    // the exact crossing.
    for (float flown = 0; flown <= 1; flown += pathStep) {
        const Vec3 at = way.PointAt(flown);
        if (reached(at)) return at;
    }
    return std::nullopt;
}

void EggShotFightEggView::Recycle() {
    // An egg that has struck is already recycled when its slot recycles it again; the null carrier
    // makes that a no-op.
    if (!eggGo) return;
    tweenerEgg.Kill();
    if (eggModelGo) {
        mrEgg->SetMesh(std::move(defaultMesh));
        eggModelGo->SetLocalPosition(Vec3(0));
        eggModelGo->SetLocalEuler(Vec3(0));
        // The product hangs under the carrier, so it is handed back first and does not go into the
        // pool along with it.
        ReturnProduct(eggModelGo);
    }
    eggModelGo = nullptr;
    eggGo->Get<Trail>("Trail").Clear();
    ObjectPool::Recycle(eggGo);
    eggGo = nullptr;
}

}  // namespace EggShot
