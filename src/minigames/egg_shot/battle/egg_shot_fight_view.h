#pragma once

#include "engine/anim/routine.h"
#include "engine/anim/tween.h"
#include "engine/render/model/model.h"
#include "framework/prelude.h"

namespace EggShot {

class EggShotFightChickenPointView;
class EggShotFightStageView;
class RefEggShotLevel;
class TrajectoryProxy;

enum class EggShotFightState { PlayerRound, EnemyRound };
enum class BattleNote;

/// Where a volley would go: onto an enemy chicken, or down on the ground short of the one the rings aim at, or beyond
/// it, or into the tower's storeys in front of it on an arc too flat to clear them.
enum class AimVerdict { OnTarget, TooShort, TooFar, Blocked };
struct AimForecast {
    AimVerdict verdict = AimVerdict::TooShort;
    Vec3 point{0};  // the hen that the first egg strikes, or where it sinks into the tower, or where it lands
};

/// One battle: the two towers take turns along the world's z axis, and the camera follows the eggs.
class EggShotFightView : public Component {
public:
    void Init();
    void StartFight(bool start, const RefEggShotLevel* level);
    void OnFrame() override;

    /// Whether a drag would be taken now.
    bool CanAim() const;
    void PlayerFire();
    void ChangeState(EggShotFightState next);
    void EggHit(const Node& hitGo, int eggLv);
    /// The tower under fire.
    EggShotFightStageView& GetCurTargetStage() const;

    /// The launch velocity for a drag in pixels: down is higher, left is farther.
    Vec3 GetForce(Vec2 input, Vec3 target) const;
    /// The launch velocity for a drag of the finger, in pixels with y up.
    Vec3 GetDragForce(Vec2 drag) const;
    /// How much a pixel of drag counts for on this screen.
    static float PullGain();
    /// How far down a pull raises the arc, in pixels on this screen: a deeper one throws no higher.
    static float DeepestPull();
    /// The pull, in pixels left and down on this screen, that the guide's hand shows.
    Vec2 GuidePull() const;
    /// The start, the top, the start's height again and the ground; `time` is how long eggs take over it.
    static std::vector<Vec3> GetForcePath(Vec3 start, Vec3 force, float& time);
    /// Where the player's volley would go with `force`, as the middle chicken's eggs fly and strike.
    AimForecast ForecastVolley(Vec3 force) const;

    Handle<EggShotFightStageView> playerStageView, enemyStageView;  // empty between battles
    Handle<Model> eggMesh;
    EggShotFightState state = EggShotFightState::PlayerRound;
    Vec3 targetForce{0};  // of the hint arc, towards one enemy chicken

private:
    static constexpr float forceMul = 0.025f;  // units for a pixel of drag
    static constexpr float limitHeight = 6, limitZ = 8;
    static constexpr float enemyReadyTime = 0.5f;
    static constexpr Vec2 guidePull{420, 150};  // pixels: green on every back-row chicken of the first towers
    static constexpr float guideShortest = 60, guideLongest = 700,
                           guideStep = 8;     // pixels: the pulls the hand may show
    static constexpr float guideMargin = 16;  // pixels of green pulls on either side of the hand's, together

    void BeginFight();
    void EndFight();
    EggShotFightStageView& TakeTower(std::string_view side, Node& point) const;

    Routine DelayStart();
    Routine DelayFire();
    Routine DelayEnemy();
    Routine DelayGameOver(bool success);
    Routine Volley(EggShotFightStageView& tower, Vec3 start, Vec3 force, float cameraZ);
    void AimEnemy(Vec3 target, float height);

    void RefreshTargetEnemy();
    void ShowForecast(Vec2 drag);
    void HideForecast();
    /// A press that finds the battle busy with something other than the player's turn.
    bool PressedOutOfTurn() const;
    void WaitForAFreshPull();
    BattleNote TurnNote() const;
    static void RefreshLine(TrajectoryProxy& line, Vec3 forceV);
    static void RefreshFirePointPos(const EggShotFightStageView& view, Node& firePoint);
    void MoveCamera(float moveZ, float time, Ease ease);
    float EnemyCameraZ() const { return enemyPoint->Position().z + cameraOffsetZ; }

    Handle<Camera> m_camera;
    Vec3 defaultCameraPos{0};
    float cameraOffsetZ = 0;
    std::vector<Handle<Node>> envList;
    Handle<Node> playerPoint, enemyPoint, playerFirePoint, enemyFirePoint;
    Handle<TrajectoryProxy> targetLine, curLine;
    Handle<Node> impactMark;                                    // where the aim would strike or land
    const EggShotFightChickenPointView* targetEnemy = nullptr;  // of the hint arc

    const RefEggShotLevel* refLevel = nullptr;
    RoutineHandle coDelayStart, coDelayFire, coDelayEnemy, coDelayGameOver;
    Tween tweenerCamera, tweenerEnemyReady;

    Vec2 firstInputPos{0};
    bool isHold = false;
    enum class StaleFinger { None, Down, Told };  // down since before the player could aim, and told to let go
    StaleFinger staleFinger = StaleFinger::None;
    Vec3 fireForce{0};  // kept, for a turn that fires by itself
    Vec3 enemyFireForce{0};
    bool lastVolleyMissed = false;  // the guide comes back after a miss
    bool guideTurn = false;         // the guide is up in this turn
};

}  // namespace EggShot
