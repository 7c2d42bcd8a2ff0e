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

    bool CanComplete() const { return TargetValue() > 0 && CurValue() >= TargetValue(); }
    /// Whether it pays a manager card draw in place of diamonds.
    bool IsRewardMgrCard() const;
    /// Pays the reward and takes the next mission.
    void CompleteMission();
    /// A language key.
    std::string GetDesc() const;

    int DataID() const { return m_dataID.Value(); }
    void SetDataID(int value) { m_dataID.SetValue(value); }
    double CurValue() const { return m_curValue.Value(); }
    /// Written only for a random mission: a scripted one's progress is shared.
    void SetCurValue(double value);
    /// 0 in an empty slot.
    double TargetValue() const { return m_targetValue.Value(); }
    void SetTargetValue(double value) { m_targetValue.SetValue(RoundToEven(value)); }
    int Reward() const { return m_reward.Value(); }
    void SetReward(int value) { m_reward.SetValue(value); }
    MissionType Type() const { return static_cast<MissionType>(m_type.Value()); }
    void SetType(MissionType value) { m_type.SetValue(static_cast<int>(value)); }

    int MissionIndex;
    MissionData* missionData = nullptr;  // none for a random mission

private:
    std::string GetKey(const char* pattern) const;
    /// The random mission that the slot's keys hold.
    void ReadSlot();

    ZTInt m_dataID;
    // A random mission's own; a scripted one holds its row's in their place and leaves the keys as they are.
    ZTDouble m_curValue, m_targetValue;
    ZTInt m_reward, m_type;
};
