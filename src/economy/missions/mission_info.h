#pragma once

#include <string>

#include "economy/missions/mission_data.h"
#include "framework/save/zt_values.h"

/// One of the three mission slots; it holds a scripted mission, a random one, or nothing.
class MissionInfo {
public:
    explicit MissionInfo(int index);
    void InitData();
    void RefreshData();

    void SetData(MissionType type, double target, int reward);
    void SetData(MissionData* data);
    void AddValue(double value);

    bool CanComplete() const { return m_targetValue > 0 && m_curValue >= m_targetValue; }
    /// Whether it pays a manager card draw in place of diamonds.
    bool IsRewardMgrCard() const;
    /// Pays the reward and takes the next mission.
    void CompleteMission();
    /// A language key.
    std::string GetDesc() const;

    int DataID() const { return m_dataID.Value(); }
    void SetDataID(int value) { m_dataID.SetValue(value); }
    double CurValue() const { return m_curValue; }
    void SetCurValue(double value);
    /// 0 in an empty slot.
    double TargetValue() const { return m_targetValue; }
    void SetTargetValue(double value);
    int Reward() const { return m_reward; }
    void SetReward(int value);
    MissionType Type() const { return m_type; }
    void SetType(MissionType value);

    int MissionIndex;
    MissionData* missionData = nullptr;  // none for a random mission

private:
    std::string GetKey(const char* pattern) const;

    ZTInt m_dataID;
    double m_curValue = 0;
    double m_targetValue = 0;
    int m_reward = 0;
    MissionType m_type = MissionType::Null;
};
