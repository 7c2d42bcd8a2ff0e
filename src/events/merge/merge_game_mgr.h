#pragma once

#include <memory>

#include "economy/factories/fly_reward_type.h"
#include "events/merge/factory_info.h"
#include "events/shared/event_mgr.h"

namespace MergeGame {

enum class GuideType { Null = 0, BuyAnimal = 1, MergeAnimal = 2 };

/// The merge event: a chicken factory of its own, which adds a speed boost and pay for the time away to the cycle.
class MergeGameMgr : public EventMgr {
public:
    static constexpr int maxFloorCount = 10;
    static constexpr float maxBoostTime = 300;  // seconds
    static constexpr float boostMul = 3;

    static MergeGameMgr& Instance();

    void SaveData() override;
    EventBoard* Board() const override { return curFactoryInfo.get(); }

    std::string GetLimitTime(bool checkComplete) const { return TimeText(SecondsLeft(checkComplete)); }
    bool CanCompletMergeGame() const { return CanComplete(); }
    void PassGuide(GuideType type) { PassGuideStep(static_cast<int>(type)); }

    double GetSecondIncome() const { return curFactoryInfo->GetSecondIncome(); }
    /// Whether any floor holds a chicken, not counting one in the player's hand.
    bool CanDelete() const;

    /// Starts it afresh: boosts do not add up.
    void OpenBoost();
    /// The whole seconds left of the boost; 0 for any other bonus.
    int GetTime(FlyRewardType type) const;
    float SpeedMul() const { return boostOpen ? boostMul : 1; }

    std::unique_ptr<FactoryInfo> curFactoryInfo;
    bool boostOpen = false;

private:
    MergeGameMgr();

    void Load() override;
    void ShowScene(bool show) override;
    void ShowGuide(int step) override;
    void OnEnter() override;
    void OnSecond() override;
    void UpdateBoard() override;
    int OfflineTime() const { return m_offlineTime.Value(); }
    void SetOfflineTime(int seconds) { m_offlineTime.SetValue(seconds); }

    ZTInt m_offlineTime;  // seconds of play outside the event that have not been paid for; written when paid or saved
    float boostTime = 0;
};

}  // namespace MergeGame
