#pragma once

#include <optional>

#include "economy/factories/fly_reward_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

/// The bonus bubble that drifts across the screen and opens its offer when tapped. Its template is "kit/fly_reward".
/// Where it hovers, it keeps clear of the buttons in the columns that `clearOf` names (paths from its node), and of
/// the factory's lock board.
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
    /// The hover point moved towards the middle of the screen as far as the bubble needs to leave the columns' buttons
    /// and their captions uncovered.
    /// The point moved in from the sides, so that the whole bubble, wings and all, stays on a narrow screen.
    Vec3 OnScreen(Vec3 point) const;
    Vec3 ClearOfColumns(Vec3 point) const;
    /// The hover point moved up or down, as little as it takes to leave the factory's lock board uncovered and
    /// untouched, so that a tap on the price of the next line lands on it.
    Vec3 ClearOfBoard(Vec3 point) const;
    /// That board in the interface's world space, while it is on screen.
    static std::optional<Rect> LockBoard();
    Vec2 BubbleHalfSize() const;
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
};
