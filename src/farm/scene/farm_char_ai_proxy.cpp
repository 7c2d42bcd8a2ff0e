/*
 * Runs a character as a machine of four states: OnFrame advances the current one, SetTarget starts
 * a walk and stores the state to enter on arrival, and ChangeState does the work of entering. A
 * farmer claims a pen, collects from its ready animals until the progress is full, frees the pen,
 * walks to the sale point and pays the load in. Characters without a farmer stroll between points,
 * as do farmers without a pen. Init must come first, since the rest uses the nodes it finds.
 */
#include "farm/scene/farm_char_ai_proxy.h"

#include "engine/anim/animator.h"
#include "engine/physics/steering_agent.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "farm/model/farm_mgr.h"
#include "farm/scene/farm_ai_ctrl.h"
#include "farm/scene/farm_view.h"

namespace {

constexpr float idleTime = 3, collectTime = 3, saleTime = 3, turnTime = 0.5f;  // seconds
constexpr float arrivalDistance = 0.25f;
constexpr float walkAngularSpeed = 240;  // degrees a second
constexpr Vec3 besideAnimal{0, 0, 1}, towardsCart{0, 0, -1};

}  // namespace

void FarmCharAIProxy::Init(FarmAICtrl& ctrl, FarmAIInfo* info) {
    aiCtrl = ctrl;
    aiInfo = info;
    agent = node().GetOrAdd<SteeringAgent>();
    m_anim = node().GetOrAdd<Animator>();

    const Node& hand = At("Root/Hips/Spine_01/Spine_02/Spine_03/Clavicle_R/Shoulder_R/Elbow_R/Hand_R");
    cartonTr = hand.At("carton");
    scissorsTr = hand.At("Scissors_02");
    benchTr = At("SM_Prop_Bench_01");
    cargoDic = {{AnimalType::Chicken, cartonTr->At("cargoEgg")},
                {AnimalType::Cow, cartonTr->At("cargoMilk")},
                {AnimalType::Sheep, cartonTr->At("cargoWool")}};
    progressUI = At("layEggUI");
    imgWorkProgress = progressUI->Get<Image>("Canvas/Progress/bg/fill");

    ShowBox(false);
    HideTools();
    // Starts full, so the first wait ends on its first frame instead of after 3 seconds.
    curTime = idleTime;
    Refresh();
}

void FarmCharAIProxy::Refresh() {
    if (!aiInfo) return;
    SetActive(aiInfo->IsHired());
    agent->speed = aiInfo->GetSpeed();
    m_anim->speed = aiInfo->IsMax() ? 1 : aiInfo->GetSpeed();  // at the top level it runs instead
    progressUI->SetActive(aiInfo->inWork);
}

void FarmCharAIProxy::Reset() {
    Walk(aiState == AIState::Walk);
    curTime = 0;
    if (node().ActiveSelf()) {
        SetAgentStop(aiState == AIState::Idle);
        // A walker that has lost its path would stand short of its target, so send it there again.
        if (aiState == AIState::Walk && !agent->HasPath()) agent->SetDestination(target);
    }
    ShowBox(m_anim->GetBool("Carry"));
    HideTools();
}

bool FarmCharAIProxy::IsJustHired() const {
    return aiInfo && aiInfo->IsHired() && !node().ActiveSelf();
}

void FarmCharAIProxy::OnFrame() {
    switch (aiState) {
        case AIState::Idle:
            if (HasWaited(idleTime)) FindTarget();
            break;
        case AIState::Walk: CheckAchieveTarget(arrivalDistance); break;
        case AIState::InCollect:
            if (HasWaited(collectTime)) FinishCollect();
            break;
        case AIState::InSale:
            if (HasWaited(saleTime)) FinishSale();
            break;
    }
    if (aiInfo) RefreshProgress();
}

bool FarmCharAIProxy::HasWaited(float seconds) {
    // One clock serves all three waits. It goes back to zero when a wait ends and stands still
    // during walks, so the next wait runs in full.
    curTime += Clock::Delta();
    if (curTime < seconds) return false;
    curTime = 0;
    return true;
}

void FarmCharAIProxy::CheckAchieveTarget(float distance) {
    if (!agent->isStopped && glm::distance(node().Position(), target) <= distance) ChangeState(nextState);
}

void FarmCharAIProxy::SetTarget(Vec3 point, AIState stateOnArrival) {
    // On a stroll from A to B, lastTarget is A. Arrival frees A and keeps B claimed while the
    // character stands there.
    lastTarget = target;
    target = point;
    agent->SetRoute(aiCtrl->FindRoute(node().Position(), point));
    nextState = stateOnArrival;
    ChangeState(AIState::Walk);
}

void FarmCharAIProxy::ChangeState(AIState state) {
    aiState = state;
    switch (state) {
        case AIState::Idle:
            SetAgentStop(true);
            Walk(false);
            if (!animalView) aiCtrl->RecyclePoint(lastTarget);
            break;
        case AIState::Walk:
            // Rotate leaves the turning speed at zero, so each walk has to restore it.
            SetAgentAngularSpeed(walkAngularSpeed);
            SetAgentStop(false);
            Walk(true);
            break;
        case AIState::InCollect:
            if (animalModelView) StartCollect();
            break;
        case AIState::InSale: Rotate(target + towardsCart); break;
    }
}

void FarmCharAIProxy::FindTarget() {
    if (FarmMgr::IsNewFarmJsonEnable()) FindAnimal();
    // A farmer who has just left to sell no longer has a pen, but the visible carton tells of the
    // load; without that test a stroll would replace the walk to the sale point.
    if (animalView || cartonTr->ActiveSelf()) return;
    if (const auto point = aiCtrl->RandomTarget(false)) SetTarget(*point, AIState::Idle);
}

void FarmCharAIProxy::FindAnimal() {
    if (!aiInfo) return;
    if (animalView && aiInfo->GetProgress() >= 1) return LeaveToSell();

    if (!animalView) {
        FarmView& view = *aiCtrl->farmView;
        // A pen already on the farmer's record, such as one given by InitAnimal, comes before any
        // free one.
        animalView = aiInfo->curAnimalInfo ? view.GetAnimalView(aiInfo->curAnimalInfo) : view.GetCanUseAnimalView();
        if (animalView) animalView->Use(this, true);
    }
    animalModelView = animalView ? animalView->GetCanUseAnimal() : nullptr;
    // Nothing is ready yet: keep the pen, if there is one, and look again after the idle time.
    if (!animalModelView) return ChangeState(AIState::Idle);

    aiCtrl->RecyclePoint(target);  // where a stroll ended is free for the others again
    SetTarget(animalModelView->tr->Position() + besideAnimal, AIState::InCollect);
}

// Relies on FindAnimal having set the pen and the animal, which it does for farmers alone, so
// aiInfo is not null here. The tools wait for the turn to finish: scissors for a sheep, a bench
// for a cow, neither for a chicken.
void FarmCharAIProxy::StartCollect() {
    aiInfo->InWork(animalView->animalInfo, true);
    curAnimalType = animalView->type;
    Rotate(animalModelView->GetCollectPos(), [this] {
        m_anim->SetInteger("WorkID", static_cast<int>(curAnimalType));
        scissorsTr->SetActive(curAnimalType == AnimalType::Sheep);
        benchTr->SetActive(curAnimalType == AnimalType::Cow);
        ShowBox(false);
    });
}

void FarmCharAIProxy::FinishCollect() {
    if (animalModelView) animalModelView->Reset();
    animalModelView = nullptr;
    m_anim->SetInteger("WorkID", 0);
    m_anim->SetBool("Carry", true);
    ShowBox(true);
    HideTools();
    FindAnimal();
}

void FarmCharAIProxy::LeaveToSell() {
    const FarmAnimalInfo& pen = *animalView->animalInfo;
    // The price is fixed on leaving, so an upgrade during the walk does not change this load.
    rewardCash = pen.GetIncome();
    rewardDiamond = aiInfo->CanRewardDiamond() ? pen.GetDiamond() : 0;
    // Freed before the walk, so that another farmer can take over the pen meanwhile.
    animalView->Use(nullptr, false);
    animalView = nullptr;
    aiInfo->InWork(nullptr, false);
    SetTarget(aiCtrl->farmView->salePoint->Position(), AIState::InSale);
}

void FarmCharAIProxy::FinishSale() {
    aiCtrl->farmView->AddReward(rewardCash, rewardDiamond);
    m_anim->SetBool("Carry", false);
    ShowBox(false);
    ChangeState(AIState::Idle);
}

void FarmCharAIProxy::Rotate(Vec3 point, std::function<void()> action) {
    SetAgentStop(true);
    // Keeps the agent from turning against the tween.
    SetAgentAngularSpeed(0);
    const Vec3 way = point - node().Position();
    // Yaw counts from +z: a way of (1, 0, 0) gives 90 degrees and (0, 0, 1) gives 0.
    Tween::Rotate(node(), {0, Degrees(std::atan2(way.x, way.z)), 0}, turnTime)
        .OnComplete(this, [this, action = std::move(action)] {
            Walk(false);
            if (action) action();
        });
}

void FarmCharAIProxy::Walk(bool inWalk) {
    m_anim->SetBool("Walk", inWalk);
    if (aiInfo && aiInfo->IsMax()) m_anim->SetBool("Run", inWalk);
}

void FarmCharAIProxy::SetAgentStop(bool stop) {
    agent->isStopped = stop;
}

void FarmCharAIProxy::SetAgentAngularSpeed(float speed) {
    agent->angularSpeed = speed;
}

void FarmCharAIProxy::ShowBox(bool show) {
    cartonTr->SetActive(show);
    for (const auto& [type, cargo] : cargoDic) cargo->SetActive(type == curAnimalType);
}

void FarmCharAIProxy::HideTools() {
    scissorsTr->SetActive(false);
    benchTr->SetActive(false);
}

void FarmCharAIProxy::RefreshProgress() {
    progressUI->SetActive(aiInfo->inWork);
    if (!aiInfo->inWork) return;
    // Copied from the camera every frame, because the bar would otherwise turn with the body.
    progressUI->SetRotation(aiCtrl->farmView->m_camera->node().Rotation());
    imgWorkProgress->fill = aiInfo->GetProgress();
}
