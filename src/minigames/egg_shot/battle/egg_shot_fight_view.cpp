#include "minigames/egg_shot/battle/egg_shot_fight_view.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/physics/physics.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/time/co_delegator.h"
#include "minigames/egg_shot/battle/egg_shot_fight_stage_view.h"
#include "minigames/egg_shot/battle/trajectory_proxy.h"
#include "minigames/egg_shot/egg_shot_ctrl.h"
#include "minigames/egg_shot/egg_shot_mgr.h"
#include "minigames/egg_shot/ref_egg_shot_level.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_over_window.h"
#include "minigames/egg_shot/windows/farm_egg_shot_game_window.h"
#include "minigames/keep_width_in_view.h"

namespace EggShot {

namespace {

constexpr float pauseTime = 0.5f, openingPanTime = 1;
constexpr float flightTimeShare = 0.75f;  // eggs are quicker than gravity would have them
constexpr float lowestHeight = 1, hintHeight = 4, lowestEnemyHeight = 2;
constexpr float enemyMissShare = 0.25f;   // of the aiming range
constexpr float narrowestScreen = 720;    // pixels
constexpr std::size_t battleWindows = 2;  // the main window and the battle's
constexpr Color onTargetColor = palette::green, offTargetColor = palette::red;
constexpr float markLift = 0.6f;   // from a perch to the middle of its hen
constexpr float edgeShare = 0.1f;  // of the screen's width: a finger pulling there has no room left

}  // namespace

void EggShotFightView::Init() {
    if (m_camera) return;
    m_camera = Get<Camera>("EnvEggShot/Camera");
    KeepWidthInView(m_camera);
    for (const Handle<Node>& child : At("EnvEggShot").Children()) {
        if (Contains(child->name, "EnvEggShot")) envList.push_back(child);
    }
    playerPoint = At("Player");
    enemyPoint = At("Enemy");
    playerFirePoint = At("Player/firePoint");
    enemyFirePoint = At("Enemy/firePoint");
    targetLine = playerFirePoint->Get<TrajectoryProxy>("targetLine");
    curLine = playerFirePoint->Get<TrajectoryProxy>("curLine");
    impactMark = At("impactMark");
    eggMesh = Get<Model>("eggMesh");

    defaultCameraPos = m_camera->node().Position();
    const Vec3 forward = m_camera->node().Forward();
    cameraOffsetZ = (playerPoint->Position().x - defaultCameraPos.x) * forward.z / std::abs(forward.x);
}

void EggShotFightView::StartFight(bool start, const RefEggShotLevel* level) {
    EndFight();
    refLevel = level;
    if (start) BeginFight();
    node().SetActive(start);
}

EggShotFightStageView& EggShotFightView::TakeTower(std::string_view side, Node& point) const {
    const std::string name = fmt::format("{}_{:02}", side, refLevel->StageID);
    auto& tower = ObjectPool::Get("EggShot", name, point)->GetOrAdd<EggShotFightStageView>();
    tower.Init();
    return tower;
}

void EggShotFightView::BeginFight() {
    isHold = false;
    lastVolleyMissed = guideTurn = false;
    staleFinger = StaleFinger::None;
    targetEnemy = nullptr;
    impactMark->SetActive(false);
    for (int i = 0; i < std::ssize(envList); ++i) envList[i]->SetActive(i + 1 == refLevel->EnvID);

    const EggShotCtrl& ctrl = EggShotCtrl::Instance();
    const int lv = ctrl.playerMaxLv, enemyLv = refLevel->EnemyMaxLv;
    const double difficulty = refLevel->DifficultMul;
    playerStageView = TakeTower("stage", playerPoint);
    playerStageView->StartFight(ctrl.playerTeam, lv, EggShotMgr::GetHP(lv), EggShotMgr::GetPower(lv));
    enemyStageView = TakeTower("enemy", enemyPoint);
    enemyStageView->StartFight(refLevel->EnemyTeam, enemyLv, EggShotMgr::GetHP(enemyLv) * difficulty,
                               EggShotMgr::GetPower(enemyLv) * difficulty);

    m_camera->node().SetPosition({defaultCameraPos.x, defaultCameraPos.y, EnemyCameraZ()});
    coDelayStart = CoDelegator::StartTask(this, DelayStart());
    state = EggShotFightState::PlayerRound;
    fireForce = GetForce(Vec2(0), enemyPoint->Position());
    RefreshFirePointPos(playerStageView, playerFirePoint);
}

void EggShotFightView::EndFight() {
    for (const RoutineHandle& task : {coDelayStart, coDelayFire, coDelayEnemy, coDelayGameOver}) task.Stop();
    tweenerCamera.Kill();
    tweenerEnemyReady.Kill();
    if (playerStageView) playerStageView->Recycle();
    if (enemyStageView) enemyStageView->Recycle();
    playerStageView = nullptr;
    enemyStageView = nullptr;
}

Routine EggShotFightView::DelayStart() {
    curLine->ClearDots();
    targetLine->ClearDots();
    co_await Seconds(pauseTime);
    MoveCamera(defaultCameraPos.z, openingPanTime, Ease::Linear);
    co_await tweenerCamera;
    FarmEggShotGameWindow& window = FarmEggShotGameWindow::Instance();
    guideTurn = true;
    RefreshTargetEnemy();
    window.ShowGuide(true, GuidePull());
    window.ShowNote(TurnNote());
    window.ShowTurnBanner(false);
}

bool EggShotFightView::CanAim() const {
    const bool busy =
        coDelayStart.Running() || coDelayFire.Running() || coDelayGameOver.Running() || tweenerCamera.Running();
    return state == EggShotFightState::PlayerRound && WindowMgr::OpenList().size() <= battleWindows && !busy &&
           playerStageView && playerStageView->GetCurHP() > 0;
}

bool EggShotFightView::PressedOutOfTurn() const {
    return Input::Pressed() && playerStageView && !coDelayGameOver.Running() &&
           WindowMgr::OpenList().size() <= battleWindows;
}

void EggShotFightView::OnFrame() {
    if (!CanAim()) {
        if (Input::Held() && !isHold && staleFinger == StaleFinger::None) staleFinger = StaleFinger::Down;
        if (PressedOutOfTurn()) FarmEggShotGameWindow::Instance().ShowNote(BattleNote::Wait);
        return;
    }
    if (Input::Pressed()) staleFinger = StaleFinger::None;
    if (staleFinger != StaleFinger::None) {
        WaitForAFreshPull();
        return;
    }
    if (Input::Pressed()) {
        firstInputPos = Input::Position();
        isHold = true;
        FarmEggShotGameWindow::Instance().ShowTimeCounter(false);
        SettingsMgr::Vibrate(HapticType::LightImpact);
    }
    if (!isHold) return;
    if (Input::Held()) {
        const Vec2 drag = Input::Position() - firstInputPos;
        fireForce = GetDragForce(drag);
        playerStageView->RefreshForward(fireForce);
        RefreshLine(curLine, fireForce);
        ShowForecast(drag);
    }
    if (Input::Released()) {
        PlayerFire();
        SettingsMgr::Vibrate(HapticType::LightImpact);
    }
}

// A finger that came down before the turn opened, say during the enemy's volley, neither aims nor throws: letting it go
// in the turn must not fire a volley that the player never aimed. It keeps the timer off, as any touch does.
void EggShotFightView::WaitForAFreshPull() {
    FarmEggShotGameWindow& window = FarmEggShotGameWindow::Instance();
    if (Input::Held()) {
        if (staleFinger == StaleFinger::Told) return;
        staleFinger = StaleFinger::Told;
        window.ShowTimeCounter(false);
        window.ShowNote(BattleNote::LetGoFirst);
        return;
    }
    if (staleFinger == StaleFinger::Told) window.ShowNote(TurnNote());
    staleFinger = StaleFinger::None;
}

BattleNote EggShotFightView::TurnNote() const {
    return guideTurn ? BattleNote::Guide : BattleNote::YourTurn;
}

// In a small window the finger would run out of room before the eggs reached the enemy.
float EggShotFightView::PullGain() {
    return std::max(1.f, narrowestScreen / Screen::Size().x);
}

// The hand strokes a pull that turns the dots green this turn, in the middle of the first run of pulls that do at its
// depth, so that a player who copies it strikes whichever hens are left, a little off it as well, and no longer than a
// finger put where the hand starts has room for. It tries its usual depth first, then deeper pulls, whose higher arcs
// clear the storeys in front of a hen, then shallower ones. Without one it shows the back row's.
Vec2 EggShotFightView::GuidePull() const {
    const Vec2 fallback = guidePull / PullGain();
    if (!targetEnemy) return fallback;
    const float deepest = DeepestPull();
    const float room = FarmEggShotGameWindow::Instance().GuideStartX() - Screen::Size().x * edgeShare;
    const float longest = std::min(guideLongest, room);
    std::vector<float> depths;
    for (float down = fallback.y; down <= deepest; down += guideStep) depths.push_back(down);
    for (float down = fallback.y - guideStep; down >= 0; down -= guideStep) depths.push_back(down);
    for (const float down : depths) {
        std::optional<float> first, last;
        for (float x = guideShortest; x <= longest; x += guideStep) {
            // A pull is a drag to the left and down, and the pointer's y is up.
            if (ForecastVolley(GetDragForce(-Vec2(x, down))).verdict == AimVerdict::OnTarget) {
                if (!first) first = x;
                last = x;
            } else if (first) {
                break;
            }
        }
        // A run cut short by the room, or a lone green pull, leaves a copying finger no margin.
        if (first && *last - *first >= guideMargin) return {(*first + *last) / 2, down};
    }
    return fallback;
}

float EggShotFightView::DeepestPull() {
    return (limitHeight - lowestHeight) / forceMul / PullGain();
}

Vec3 EggShotFightView::GetDragForce(Vec2 drag) const {
    return GetForce(drag * PullGain(), enemyPoint->Position());
}

Vec3 EggShotFightView::GetForce(Vec2 input, Vec3 target) const {
    const float height = std::clamp(lowestHeight - input.y * forceMul, lowestHeight, limitHeight);
    target.z += std::clamp(-limitZ - input.x * forceMul, -limitZ, 2 * limitZ);
    return EggShotCtrl::GetTargetForce(playerFirePoint->Position(), target, height);
}

std::vector<Vec3> EggShotFightView::GetForcePath(Vec3 start, Vec3 force, float& time) {
    const float up = force.y / Physics::gravity;
    const float top = start.y + force.y * up / 2;
    const float fall = std::sqrt(std::abs(2 * top / Physics::gravity));
    time = (up + fall) * flightTimeShare;
    const auto at = [&](float y, float seconds) { return Vec3(start.x, y, start.z + force.z * seconds); };
    return {start, at(top, up), at(start.y, 2 * up), at(0, up + fall)};
}

void EggShotFightView::PlayerFire() {
    FarmEggShotGameWindow& window = FarmEggShotGameWindow::Instance();
    window.ShowGuide(false, Vec2(0));
    window.ShowTimeCounter(false);
    window.ShowNote(BattleNote::EggsAway);
    isHold = false;
    curLine->ClearDots();
    targetLine->ClearDots();
    HideForecast();
    coDelayFire = CoDelegator::StartTask(this, DelayFire());
}

Routine EggShotFightView::Volley(EggShotFightStageView& tower, Vec3 start, Vec3 force, float cameraZ) {
    float time = 0;
    const std::vector<Vec3> path = GetForcePath(start, force, time);
    MoveCamera(cameraZ, EggShotCtrl::fireFlyTime, Ease::InSine);
    Routine laying = tower.Fire(path, time);
    co_await std::move(laying);
    co_await Seconds(time + pauseTime);
}

Routine EggShotFightView::DelayFire() {
    const double before = enemyStageView->GetCurHP();
    co_await Volley(*playerStageView, playerFirePoint->Position(), fireForce, EnemyCameraZ());
    lastVolleyMissed = enemyStageView->GetCurHP() >= before;
    playerStageView->inFire = false;
    ChangeState(EggShotFightState::EnemyRound);
}

void EggShotFightView::ChangeState(EggShotFightState next) {
    state = next;
    const bool enemyMoves = state == EggShotFightState::EnemyRound;
    if ((enemyMoves ? enemyStageView : playerStageView)->GetCurHP() <= 0) {
        coDelayGameOver = CoDelegator::StartTask(this, DelayGameOver(enemyMoves));
    } else if (enemyMoves) {
        RefreshFirePointPos(enemyStageView, enemyFirePoint);
        playerStageView->RefreshForward(playerFirePoint->Forward());
        FarmEggShotGameWindow::Instance().ShowNote(BattleNote::EnemyTurn);
        coDelayEnemy = CoDelegator::StartTask(this, DelayEnemy());
    } else {
        RefreshFirePointPos(playerStageView, playerFirePoint);
        FarmEggShotGameWindow& window = FarmEggShotGameWindow::Instance();
        window.ShowTimeCounter(true);
        guideTurn = lastVolleyMissed;
        enemyStageView->RefreshForward(enemyFirePoint->Forward());
        RefreshTargetEnemy();
        window.ShowGuide(guideTurn, GuidePull());
        window.ShowNote(TurnNote());
        window.ShowTurnBanner(true);
    }
}

void EggShotFightView::AimEnemy(Vec3 target, float height) {
    enemyFireForce = EggShotCtrl::GetTargetForce(enemyFirePoint->Position(), target, height);
    enemyStageView->RefreshForward(enemyFireForce);
}

// The enemy finds its distance first, then its height.
Routine EggShotFightView::DelayEnemy() {
    const EggShotFightChickenPointView* victim = playerStageView->GetTargetPoint();
    const Vec3 target = (victim ? victim->ItemGO : playerPoint)->Position();
    const Vec3 aim = target + Vec3(0, 0, Random::Range(-limitZ, limitZ) * enemyMissShare);
    tweenerEnemyReady = Tween::Value(this, target + Vec3(0, 0, limitZ), aim, enemyReadyTime,
                                     [this](Vec3 point) { AimEnemy(point, lowestHeight); });
    co_await tweenerEnemyReady;
    tweenerEnemyReady = Tween::Value(this, lowestHeight, Random::Range(lowestEnemyHeight, limitHeight), enemyReadyTime,
                                     [this, aim](float height) { AimEnemy(aim, height); });
    co_await tweenerEnemyReady;
    co_await Volley(*enemyStageView, enemyFirePoint->Position(), enemyFireForce, defaultCameraPos.z);
    ChangeState(EggShotFightState::PlayerRound);
}

Routine EggShotFightView::DelayGameOver(bool success) {
    FarmEggShotGameWindow::Instance().HideNote();
    if (success) EggShotMgr::Instance().CompleteLevel();
    co_await Seconds(pauseTime);
    SoundMgr::PlaySound(success ? "EggShot/win" : "EggShot/lose");
    FarmEggShotGameOverWindow::OpenWindow(success);
}

EggShotFightStageView& EggShotFightView::GetCurTargetStage() const {
    return state == EggShotFightState::PlayerRound ? *enemyStageView : *playerStageView;
}

void EggShotFightView::EggHit(const Node& hitGo, int eggLv) {
    if (hitGo.tag != "AnimalPoint") return;
    const auto& attacker = state == EggShotFightState::PlayerRound ? playerStageView : enemyStageView;
    GetCurTargetStage().HitChicken(hitGo, eggLv, attacker->curPower);
}

void EggShotFightView::RefreshTargetEnemy() {
    targetEnemy = enemyStageView->GetTargetPoint();
    if (!targetEnemy) return;
    const Vec3 target = targetEnemy->ItemGO->Position();
    targetForce = EggShotCtrl::GetTargetForce(playerFirePoint->Position(), target, hintHeight);
    RefreshLine(targetLine, targetForce);
}

// The middle chicken's egg, flown in the middle lane of the volley: every chicken's eggs fan out over the same lanes
// wherever it stands. An egg goes on through a storey that it meets, out of sight, so what it strikes counts first.
AimForecast EggShotFightView::ForecastVolley(Vec3 force) const {
    float time = 0;
    const std::vector<Vec3> path = GetForcePath(playerFirePoint->Position(), force, time);
    const EggShotFightChickenPointView* centre = playerStageView->GetCenterChicken();
    const Vec3 start = centre && centre->chickenGO ? centre->LaunchPoint() : path.front();
    const std::vector<Vec3> eggPath = EggShotFightChickenPointView::EggPath(path, start, playerStageView->MiddleLane());
    const EggShotFightStageView& enemy = *enemyStageView;
    const EggFlightForecast flight =
        EggShotFightEggView::Forecast(eggPath, time, [&enemy](Vec3 point) { return enemy.InBody(point); });
    if (flight.hit) {
        for (const auto& slot : enemy.chickenPointList) {
            // The hit box spans every lane: the mark goes on the hen, not where the middle lane meets the box.
            if (slot.ItemGO == flight.hit->node)
                return {AimVerdict::OnTarget, slot.ItemGO->Position() + Vec3(0, markLift, 0)};
        }
    }
    const Vec3 aimed = (targetEnemy ? targetEnemy->ItemGO : enemyPoint)->Position();
    const float towardsEnemy = Sign(enemyPoint->Position().z - playerPoint->Position().z);
    const auto past = [&](Vec3 point) { return (point.z - aimed.z) * towardsEnemy >= 0; };
    const Vec3 landing = eggPath.back();
    // Eggs that sink into the tower's storeys in front of the hen vanish there, and the mark shows where.
    const bool buried = flight.buried && !past(*flight.buried);
    const std::optional<Vec3> across = EggShotFightEggView::FirstPoint(eggPath, past);
    if (!across) return {AimVerdict::TooShort, buried ? *flight.buried : landing};
    // Under the hen, through the storeys that it stands on or beside: a higher arc clears them, a shorter one does not.
    if (across->y < aimed.y) return {AimVerdict::Blocked, buried ? *flight.buried : *across};
    return {AimVerdict::TooFar, landing};
}

void EggShotFightView::ShowForecast(Vec2 drag) {
    const AimForecast forecast = ForecastVolley(fireForce);
    const bool onTarget = forecast.verdict == AimVerdict::OnTarget;
    curLine->Tint(onTarget ? std::optional(onTargetColor) : std::nullopt);
    impactMark->SetActive(true);
    impactMark->SetPosition(forecast.point);
    impactMark->Get<SpriteRenderer>("circle").color = onTarget ? onTargetColor : offTargetColor;
    constexpr BattleNote notes[] = {BattleNote::OnTarget, BattleNote::TooShort, BattleNote::TooFar,
                                    BattleNote::Blocked};
    BattleNote note = notes[static_cast<int>(forecast.verdict)];
    if (note == BattleNote::TooShort && Input::Position().x < Screen::Size().x * edgeShare)
        note = BattleNote::OutOfRoom;
    // The line asks for a deeper pull only where the highest arc of this length clears the storeys.
    if (note == BattleNote::Blocked &&
        ForecastVolley(GetDragForce({drag.x, -DeepestPull()})).verdict != AimVerdict::OnTarget)
        note = BattleNote::BlockedLow;
    FarmEggShotGameWindow::Instance().ShowNote(note);
}

void EggShotFightView::HideForecast() {
    curLine->Tint(std::nullopt);
    impactMark->SetActive(false);
}

void EggShotFightView::RefreshLine(TrajectoryProxy& line, Vec3 forceV) {
    line.UpdateTrajectory(Vec3(0), {forceV.z, forceV.y, 0});
}

void EggShotFightView::RefreshFirePointPos(const EggShotFightStageView& view, Node& firePoint) {
    const EggShotFightChickenPointView* centre = view.GetCenterChicken();
    if (!centre || !centre->chickenGO) return;
    const Vec3 behind = centre->chickenGO->Position() - centre->chickenGO->Forward();
    firePoint.SetPosition({0, behind.y + 1, behind.z});
}

void EggShotFightView::MoveCamera(float moveZ, float time, Ease ease) {
    tweenerCamera.Kill();
    tweenerCamera = Tween::Move(m_camera->node(), Axis::Z, moveZ, time).SetEase(ease);
}

}  // namespace EggShot
