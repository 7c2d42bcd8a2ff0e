/*
 * Joins a row of the achievement table with its saved progress. Both the row and the
 * AchievementInfo are held as plain pointers, so they must outlive the goal.
 */
#pragma once

#include <string>

#include "economy/tables/ref_achievement.h"
#include "framework/save/zt_values.h"

class AchievementInfo;

// The save holds these as numbers, so a changed order would give existing saves another meaning.
enum class AchievementState { Doing = 1, Skip, Complete };

/// One production goal and the progress towards it.
class AchievementData {
public:
    AchievementData(AchievementInfo& world, const RefAchievement& row);

    int CurValue() const { return m_curValue.Value(); }
    void SetCurValue(int value) { m_curValue.SetValue(value); }
    AchievementState State() const { return static_cast<AchievementState>(m_state.Value()); }
    void SetState(AchievementState value) { m_state.SetValue(static_cast<int>(value)); }

    /// The target.
    int GetCondition() const;
    float GetProgress() const;
    /// In memory only, until SaveData: this runs for every product.
    void AddValue(AchievementType type, int productID, int value);
    // Setting the value to itself looks idle, but it sends the count that AddValue only held
    // through the saving setter.
    void SaveData() { SetCurValue(CurValue()); }

    bool CanComplete() const;
    void Complete();
    void Skip();

    AchievementInfo* achInfo;
    const RefAchievement* refAchievement;

private:
    std::string GetKey(const char* pattern) const;

    ZTInt m_curValue, m_state;
};
