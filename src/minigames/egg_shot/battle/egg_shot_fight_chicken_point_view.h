#pragma once

#include <deque>

#include "engine/physics/collider.h"
#include "minigames/egg_shot/battle/egg_shot_fight_egg_view.h"

namespace EggShot {

/// A perch on a tower, and the chicken on it. A vacant one has no hit points and cannot be hit.
class EggShotFightChickenPointView : public Tracked {
public:
    explicit EggShotFightChickenPointView(Node& itemGO);

    void StartFight(int kind, int lv);
    void SetHP(double hp);
    void Recycle();

    /// Turns the chicken's back to where its eggs will go.
    void RefreshForward(Vec3 force);
    void ReadyFire(const std::vector<float>& list) { offsetXList = list; }
    void FireAnim();
    void Fire(const std::vector<Vec3>& path, int index, float time);
    /// Where this chicken's eggs set out, behind and above it; it needs a chicken.
    Vec3 LaunchPoint() const;
    /// The volley's path moved to start at `start`, in the lane at `x`.
    static std::vector<Vec3> EggPath(const std::vector<Vec3>& path, Vec3 start, float x);
    void OnUpdate();

    void HitAnim(double damage);
    /// Knocks the chicken off.
    void Break(Vec3 explodePos);

    Handle<Node> ItemGO, chickenGO;
    int chickenID = 0;
    int curLv = 0;
    double curHP = 0;

    bool CanFight() const { return curHP > 0 && chickenGO; }

private:
    float TakeOffsetX(float fallback);

    Handle<Collider> collider;
    Handle<Animator> animChicken;
    std::deque<EggShotFightEggView> eggViews;
    std::vector<float> offsetXList;  // the lanes not yet used in this volley
    Tween tweener;
};

}  // namespace EggShot
