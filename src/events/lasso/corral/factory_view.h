#pragma once

#include <deque>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "events/lasso/corral/factory_animal_point_view.h"
#include "framework/core/subscriptions.h"

namespace Cowboy {

class FactoryInfo;

enum class NooseState { Idle = 0, Catch = 1, CatchEnd = 2 };

/// The corral: its lanes, the hand and its rope. There is no aiming; a throw is a matter of timing.
class FactoryView : public Component, public Subscriptions {
public:
    /// Gets the id of the cow that was caught; 0 for a miss or a golden cow.
    using Callback = std::function<void(int)>;

    static constexpr float cathcSpeed = 15;  // of the rope, in units a second

    void Init(FactoryInfo& info);
    void OnFrame() override;
    void OnLateFrame() override;

    void RefreshCow();
    void RefreshNoose();
    /// Puts the cows away, and calls a throw off.
    void HideAll();
    void Reset();

    void UseNoose(Callback callback);
    /// The lane whose cow a throw would catch now, or null.
    FactoryAnimalPointView* LaneInRange();
    int GetRandomAnimalID() const;
    /// The animator of the hand that is shown in that state, if it has one.
    Handle<Animator> GetHandAnim(NooseState hand) const;

    bool CanAddADCow(int lv);
    void AddADCow(int lv);

    std::deque<FactoryAnimalPointView> pointList;  // from far to near
    bool canGetGold = true;

private:
    void RefreshNooseState(NooseState next);
    Routine DelayNoose(Callback callback);
    /// Hauls a cow in, in jerks, and sets `caughtID` unless it is golden.
    Routine PullIn(FactoryAnimalPointView* lane, float distance, float time);
    void PayCatch(int animalID, int factor);
    void ShowEarn(double gain);
    void ShowStruggle(bool show);
    FactoryAnimalPointView* GetCanADCow(int animalID);

    FactoryInfo* factoryInfo = nullptr;
    NooseState state = NooseState::Idle;
    Handle<Node> handIdle, handCatch, handCatchEnd;
    Handle<Node> ropeCatchTr, ropeEndTr;
    Handle<Node> psAngry, psSmokeResist;
    float curGoldTime = 0;
    int caughtID = 0;
    RoutineHandle coDelay;
    Tween ropeTween;
};

}  // namespace Cowboy
