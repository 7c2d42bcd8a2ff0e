#pragma once

#include <array>

#include "framework/core/scene_singleton.h"
#include "framework/pool/point_data.h"
#include "framework/save/zt_values.h"

namespace ParkourGame {

class LevelProxy;
class PlayerProxy;

enum class ParkourGameState {
    Idle = 0,  // waiting for the first touch
    Battle = 1,
    CompleteShow = 2,
    GameOver = 3,
};

/// The parkour run: when it is offered, its states, its finish show and what it pays.
class ParkourGameCtrl : public SceneSingleton<ParkourGameCtrl> {
public:
    static constexpr std::array inUseSkinList{2, 3, 4, 18, 11, 10};  // by level, from 1
    static constexpr int maxAnimalLv = static_cast<int>(inUseSkinList.size());
    static constexpr int maxPlayerCount = 8;
    static constexpr float maxSpawnEggTime = 0.2f;  // seconds between two eggs of one chicken
    static constexpr float eggFlyTime = 1.5f;

    void Init();
    void Clear();
    void OnFrame() override;

    bool CanShowEnter() const { return LastTime() <= 0 && canShowBtn; }
    std::int64_t LastTime() const { return m_lastTime.Value(); }
    void SetLastTime(std::int64_t value) { m_lastTime.SetValue(value); }

    void StartGame(bool start);
    void Retry();
    /// The row has crossed the line with `lv` as its highest level, or with 0 has lost its last chicken.
    void Complete(int lv);
    /// Starts the cool-down, however the run has ended.
    void GameOver(bool success);

    double GetLvReward(int lv) const { return curPerLvReward * lv; }
    /// One share for each chicken, however many eggs it has laid.
    double GetTotalReward() const;
    /// The number of a level's chicken, egg and feathers; 0 for no level.
    static int GetSkin(int lv) { return lv >= 1 && lv <= maxAnimalLv ? inUseSkinList[lv - 1] : 0; }

    Handle<Camera> m_camera;
    Handle<PlayerProxy> m_player;
    Handle<LevelProxy> m_level;
    ParkourGameState state = ParkourGameState::Idle;
    bool isInit = false;

private:
    static constexpr int unlockFloors = 5;
    static constexpr float LimitMinute = 10;   // the cool-down
    static constexpr float checkTime = 1;      // seconds between looks at it
    static constexpr int maxRewardTime = 300;  // seconds of income
    static constexpr float maxRewardMul = 0.1f;
    static constexpr float maxCompleteShowTime = 3;  // seconds of laying

    void InitMsg();
    void ClearMsg();
    void FloorUnlock() { CheckUnlock(); }
    void CheckUnlock();

    void CheckCoolDownTime();
    void CheckCurTimeSpan(float minutes);
    /// Ends the cool-down.
    void Reset();

    void BuildScene();
    void ResetCamera();
    Routine DelayComplete();
    void StopCompleteShow();

    Handle<Node> itemGo;
    PointData defaultCameraPoint, completeCameraPoint;
    RoutineHandle coDelayComplete;

    bool canShowBtn = false;
    ZTStamp m_lastTime;  // Unix seconds of the last game over; 0 once the cool-down has passed
    float curTime = 0;
    double timeSpan = 0;  // seconds of cool-down that were left at the last look

    double MaxReward = 0;
    double curPerLvReward = 0;
};

}  // namespace ParkourGame
