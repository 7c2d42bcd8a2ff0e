#pragma once

#include <functional>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "framework/shared_enums.h"

class FarmAICtrl;
class FarmAIInfo;
class FarmAnimalModelView;
class FarmAnimalView;
namespace engine {
class SteeringAgent;
}

enum class AIState { Idle = 0, Walk = 1, InCollect = 2, InSale = 3 };

/// One character: claims a pen, works its animals until the farmer's cycle is over, and carries the load off to sell.
class FarmCharAIProxy : public Component {
public:
    void Init(FarmAICtrl& ctrl, FarmAIInfo* info);
    void OnFrame() override;

    /// Follows the farmer's level.
    void Refresh();
    /// For when the farm comes back into view.
    void Reset();
    /// Hired, but not on the farm yet.
    bool IsJustHired() const;

    void SetTarget(Vec3 point, AIState stateOnArrival);

private:
    void ChangeState(AIState state);
    bool HasWaited(float seconds);
    void CheckAchieveTarget(float distance);
    void FindTarget();
    void FindAnimal();
    void StartCollect();
    void FinishCollect();
    void LeaveToSell();
    void FinishSale();

    void Rotate(Vec3 point, std::function<void()> action = {});
    void Walk(bool inWalk);
    void SetAgentStop(bool stop);
    void SetAgentAngularSpeed(float speed);
    void ShowBox(bool show);
    void HideTools();
    void RefreshProgress();

    Handle<FarmAICtrl> aiCtrl;
    FarmAIInfo* aiInfo = nullptr;  // none for a stroller
    Handle<SteeringAgent> agent;
    Handle<Animator> m_anim;

    Vec3 target{0}, lastTarget{0};
    AIState aiState = AIState::Idle, nextState = AIState::Idle;
    float curTime = 0;

    FarmAnimalView* animalView = nullptr;
    FarmAnimalModelView* animalModelView = nullptr;
    AnimalType curAnimalType{};
    double rewardCash = 0, rewardDiamond = 0;  // the load

    Handle<Node> cartonTr, scissorsTr, benchTr, progressUI;
    OrderedMap<AnimalType, Handle<Node>> cargoDic;
    Handle<Image> imgWorkProgress;
};
