#pragma once

#include <string>

#include "economy/tables/ref_achievement.h"

class AchievementInfo;

enum class AchievementState { Doing = 1, Skip, Complete };

/// One production goal and the progress towards it.
class AchievementData {
public:
    AchievementData(AchievementInfo& world, const RefAchievement& row);

    int CurValue() const { return m_curValue; }
    void SetCurValue(int value);
    AchievementState State() const { return m_state; }
    void SetState(AchievementState value);

    /// The target.
    int GetCondition() const;
    float GetProgress() const;
    /// In memory only, until SaveData: this runs for every product.
    void AddValue(AchievementType type, int productID, int value);
    void SaveData() { SetCurValue(m_curValue); }

    bool CanComplete() const;
    void Complete();
    void Skip();

    AchievementInfo* achInfo;
    const RefAchievement* refAchievement;

private:
    std::string GetKey(const char* pattern) const;

    int m_curValue;
    AchievementState m_state;
};
