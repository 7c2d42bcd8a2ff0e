/*
 * Steps a hen between standing and walking, with a separate clock for laying. After a second's
 * rest she asks the controller for a point, and within arrivalDistance of it she rests again. The
 * laying clock runs only while her agent moves and the controller has room for an egg. Laying or a
 * touch halts the agent for a moment but leaves the state as it is, so a walk resumes towards the
 * same point.
 */
#include "farm/tasks/mini_game_chicken_view.h"

#include "engine/anim/animator.h"
#include "engine/physics/steering_agent.h"
#include "farm/tasks/mini_game_chicken_ctrl.h"
#include "framework/pool/object_pool.h"
#include "framework/time/time_delay_ctrl.h"

namespace {

constexpr float idleTime = 1, spawnTime = 0.5f, layTime = 0.5f, pauseTime = 1;  // seconds
constexpr float walkSpeed = 2;
constexpr float arrivalDistance = 0.1f;
constexpr float tailOffset = 0.7f;  // behind and above her feet

}  // namespace

MiniGameChickenView::MiniGameChickenView(MiniGameChickenCtrl& game, Node& slot)
    : tr(slot), ctrl(game), defaultPoint(slot, false) {}

void MiniGameChickenView::SpawnChicken(int id) {
    curChickenID = id;
    chickenTr = ObjectPool::Get("Chicken", Format("Chicken_{0}", id), *tr);
    chickenShadowTr = chickenTr->Child(0).At("shadow");
    chickenShadowTr->SetActive(true);
    chickenShadowTr->Child(0).SetActive(true);
    animChicken = chickenTr->FindBelow<Animator>();
    // Recycle clears the target but not the state, so this must come before the next m_Update,
    // whose walking branch reads the target.
    state = MiniGameChickenState::Idle;
}

void MiniGameChickenView::m_Update() {
    if (state == MiniGameChickenState::Idle) {
        curTime += Clock::Delta();
        if (curTime >= idleTime) StartWalk();
    } else if (glm::distance(tr->Position(), lastTargetPoint->Position()) <= arrivalDistance) {
        m_agent->isStopped = true;
        state = MiniGameChickenState::Idle;
        animChicken->SetBool("Walk", false);
    }

    // An unbroken walk gives an egg about every 1.5 seconds: 0.5 of walking, then the pause of 1.
    if (!m_agent || m_agent->isStopped || !ctrl.CanSpawn()) return;
    curSpawnTime += Clock::Delta();
    if (curSpawnTime < spawnTime) return;
    curSpawnTime = 0;
    SpawnEgg();
}

void MiniGameChickenView::StartWalk() {
    curTime = 0;
    lastTargetPoint = ctrl.GetChickenTarget(lastTargetPoint);
    AddAgent();
    m_agent->SetDestination(lastTargetPoint->Position());
    m_agent->isStopped = false;
    state = MiniGameChickenState::Walk;
    animChicken->SetBool("Walk", true);
}

void MiniGameChickenView::TouchChicken() {
    animChicken->SetTrigger("Touch");
    Stop();
}

void MiniGameChickenView::SpawnEgg() {
    animChicken->SetTrigger("Birth");
    Stop();
    // The position is read when the delay ends, while she is still paused, as layTime is shorter
    // than pauseTime.
    TimeDelayCtrl::AddDelay(layTime, this, [this] {
        ctrl.SpawnEgg(curChickenID, tr->Position() + (Vec3(0, 1, 0) - tr->Forward()) * tailOffset, true);
    });
}

void MiniGameChickenView::Stop() {
    AddAgent();
    // A finger held on her calls this every frame; returning here keeps the pause from being
    // extended, and keeps a hen resting at her point from being set moving.
    if (m_agent->isStopped) return;
    m_agent->isStopped = true;
    TimeDelayCtrl::AddDelay(pauseTime, this, [this] { m_agent->isStopped = false; });
}

void MiniGameChickenView::AddAgent() {
    // A touch can come before her first walk, so the agent is made on first need. It stays on the
    // slot for later rounds.
    if (m_agent) return;
    m_agent = tr->Add<SteeringAgent>();
    m_agent->speed = walkSpeed;
}

void MiniGameChickenView::Recycle() {
    if (m_agent) m_agent->ResetPath();
    tr->SetPosition(defaultPoint.pos);
    tr->SetEuler(defaultPoint.euler);
    curTime = curSpawnTime = 0;
    lastTargetPoint = nullptr;
    if (!chickenTr) return;
    chickenShadowTr->SetActive(false);
    ObjectPool::Recycle(*chickenTr);
    chickenTr = nullptr;
}
