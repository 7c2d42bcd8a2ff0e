#pragma once

#include "economy/factories/fly_reward_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The bonus bubble that drifts across the screen and opens its offer when tapped. Its template is "kit/fly_reward".
class FlyRewardProxy : public Component {
public:
    /// Once, by the window that owns it.
    void Init();
    /// Draws a bonus and flies in; nothing without an income.
    void Show();
    /// Leaves at once.
    void Recycle();
    void OnFrame() override;

    bool inFly = false;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    double reward = 0;

private:
    void OnRewardClick();
    void Reset();
    void RandomPos();
    void RepeMove();
    void RecycleMove();
    /// Along a wavy line to that point, on the side of the screen that `dir` names.
    Tween Drift(Vec3 point, float seconds);
    static std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end, int n);
    void StopAnim();
    void KillAnim();

    Handle<Button> btnReward;
    std::vector<Handle<Node>> rewardModelList;

    Vec3 repePos{0};  // the hover point
    int dir = 1;
    double startTime = 0;
    bool isRecycle = false;  // it is leaving
    Tween moveTW, repeTW;
    RoutineHandle coDelay;
};
