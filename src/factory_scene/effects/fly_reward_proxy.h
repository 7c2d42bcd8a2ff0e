#pragma once

#include "economy/factories/fly_reward_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The bonus bubble that drifts across the screen and opens its offer when tapped. Its template is "kit/fly_reward".
/// Where it rests, it keeps clear of the factory's boards and of the buttons in the columns that `clearOf` names (paths
/// from its node).
class FlyRewardProxy : public Component {
public:
    void Load(const Element& element) override { element.Read("clearOf", clearOf); }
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
    /// The point on the side of the screen that `dir` names.
    Vec3 OnSide(Vec3 point) const;
    /// The place nearest to that point where the whole bubble, wings and all, stays on screen between the top bar and
    /// the dock, and leaves uncovered the factory's boards and the buttons and captions of the columns. Where there is
    /// none, the place that covers least of them.
    Vec3 RestingPlace(Vec3 wanted, const std::vector<Rect>& obstacles) const;
    /// What it must not rest on, in the interface's world space, with a margin for a finger that aims at them.
    std::vector<Rect> Obstacles() const;
    /// Its drawn extent about its node, in the interface's world space, as it bobs.
    Rect Body() const;
    /// Along a wavy line to that point.
    Tween Drift(Vec3 point, float seconds);
    static std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end, int n);
    void StopAnim();
    void KillAnim();

    Handle<Button> btnReward;
    std::vector<Handle<Node>> rewardModelList;
    std::string clearOf;
    std::vector<Handle<Node>> columns;

    Vec3 repePos{0};  // the hover point
    int dir = 1;
    double startTime = 0;
    bool isRecycle = false;  // it is leaving
    Tween moveTW, repeTW;
    RoutineHandle coDelay;
    Rect body;          // `Body()` as it flies in
    Vec3 unsettled{0};  // where it last rested on something, with no better place to go
    float unsettledCover = 0;
};
