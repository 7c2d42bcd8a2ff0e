#pragma once

#include <deque>

#include "engine/anim/routine.h"
#include "minigames/egg_shot/battle/egg_shot_fight_chicken_point_view.h"
#include "minigames/egg_shot/battle/egg_shot_fight_stage_break_view.h"

namespace EggShot {

/// One side's tower: its chickens share its hit points, and it collapses when the last has none.
class EggShotFightStageView : public Component {
public:
    void Init();
    /// Seats as many of the kinds as there are slots, the first at `maxLv` and each further one a level lower.
    void StartFight(const std::vector<int>& idList, int maxLv, double hp, double power);
    void Recycle();

    double GetCurHP() const;
    /// A random slot with a chicken, or null.
    const EggShotFightChickenPointView* GetTargetPoint() const;
    /// The middle one along z of the slots with hit points, or null.
    const EggShotFightChickenPointView* GetCenterChicken() const;
    /// The lane in the middle of those that a volley fans out into, wherever its chickens stand.
    float MiddleLane() const;
    /// Whether `point` lies within a storey of the tower, while it stands.
    bool InBody(Vec3 point) const;

    void RefreshForward(Vec3 force);
    /// Ends when every egg is in the air.
    Routine Fire(std::vector<Vec3> path, float time);
    void OnFrame() override;
    void HitChicken(const Node& hitGo, int eggLv, double damage);

    std::deque<EggShotFightChickenPointView> chickenPointList;
    bool inFire = false;
    double maxHP = 0;
    double curPower = 0;  // the damage of one egg

private:
    void HitBuilding();
    Routine DelayBreak();

    Handle<Node> modelTr;
    std::vector<EggShotFightStageBreakView> breakList;
    std::vector<float> offsetXList;  // the lanes that a chicken's eggs fan out into
    int curTotalLv = 0;
    Tween tweenerBuilding;
    RoutineHandle coDelayBreak;
};

}  // namespace EggShot
