#pragma once

#include "framework/core/send_type.h"
#include "framework/core/singleton.h"
#include "framework/flow/battle_mgr.h"
#include "framework/save/zt_values.h"
#include "framework/shared_enums.h"

class EventBoard;

/// What both timed events have in common: the three-day cycle, the event's coins, the tutorial and the end reward.
class EventMgr : public ISingleton {
public:
    /// What tells one event from the other.
    struct Rules {
        std::string_view keyPrefix;
        AnimalType animalType;
        BattleState playMode;
        double defaultCoin;
        int floorsToStart;    // unlocked in the main game's second factory
        int seriesFactoryID;  // the main factory whose step picks the ten models
        std::string_view coinIcon;
        std::string_view newLevelPlacement;
        Message<bool> start;
        Message<> reset, showBtn, coinChange;
        Message<Vec3, int> showFlyCoin;
        Message<> animalLvChange;
        Message<bool> floorAnimalRefresh;
    };

    static constexpr int LimitDay = 3;
    static constexpr int CoolDownDay = 1;
    static constexpr int freeFloorCount = 3;
    static constexpr int curFactoryID = 1;

    virtual ~EventMgr() = default;

    /// The event of that animal, or null.
    static EventMgr* Of(AnimalType type);

    void Init();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }
    void m_Update();
    /// Nothing before `Init`, when the balance has not been read yet.
    virtual void SaveData();

    /// Enters or leaves. An event that is over offers its reward instead of letting the player in.
    void StartMergeGame(bool start);
    bool InGame() const { return inGame; }
    bool CanShowBtn() const { return StartTime() > 0 && !IsComplete(); }

    // The cycle
    /// The UTC midnight at which the cycle, or its cool-down, began; 0 before the first.
    std::int64_t StartTime() const { return m_startTime.Value(); }
    /// The reward has been collected, and the cool-down runs.
    bool IsComplete() const { return m_isComplete.Value(); }
    /// Negative once the cycle has run out, and then `checkComplete` opens the reward's window.
    double SecondsLeft(bool checkComplete = false) const;
    /// "2d 5h", or "05:07:09" on the last day.
    static std::string TimeText(double seconds);
    /// Opens the reward's window when the time is up or the top level is reached, and tells whether it did.
    bool CanComplete() const;
    bool IsFactoryComplete() const;
    /// Pays the reward, once a cycle, and starts the cool-down.
    void Complete();

    int GetDiamondReward() const;
    static int GetDiamondReward(int lv) { return lv * lv - 2 * lv + 2; }
    static double GetCashReward();

    // The event's coins
    double Coin() const { return m_coin; }
    /// Rounds and saves.
    void SetCoin(double value);
    /// In memory only, until the next `SetCoin` or `SaveData`.
    void AddCoin(double value);

    // Levels 1 to 10 are ten models in a row, from `StartID`.
    int StartID() const { return m_startID.Value(); }
    int GetAnimalID(int lv) const;
    int GetAnimalLv(int id) const { return id - StartID() + 1; }
    static int GetMaxID(AnimalType type);
    static int GetMaxID(int type) { return GetMaxID(static_cast<AnimalType>(type)); }

    int GuideID() const { return m_guideID.Value(); }
    /// Shows the tutorial's present step, while the player is in the event.
    void CheckGuide();

    /// Null before `Init`.
    virtual EventBoard* Board() const = 0;

    const Rules rules;

protected:
    explicit EventMgr(const Rules& eventRules) : rules(eventRules) {}

    std::string Key(std::string_view name) const;
    void PassGuideStep(int step);

    /// Reads the event's own keys and makes its board.
    virtual void Load() = 0;
    virtual void ShowScene(bool show) = 0;
    virtual void ShowGuide(int step) = 0;
    virtual void OnEnter() {}
    /// Once a second, from the first cycle on.
    virtual void OnSecond() {}
    /// Every frame while the player is in the event.
    virtual void UpdateBoard() = 0;

    bool isInit = false;

private:
    void FloorUnlock();
    void StartMergeGameTime();
    void KeepStartBehindClock();
    /// Seconds until that many days after the start.
    double CheckCurTimeSpan(int day) const;
    void CheckCoolDownTime();
    void Reset();

    // Kept by hand: a balance reads back as it was written, also one below 0, which a saved amount reads as 0.
    double m_coin = 0;
    ZTStamp m_startTime;
    ZTBool m_isComplete;
    ZTInt m_startID, m_guideID;
    bool inGame = false;
    float curTime = 0;
};
