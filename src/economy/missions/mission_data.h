#pragma once

#include <string>

#include "economy/tables/ref_mission.h"
#include "framework/save/zt_values.h"

enum class MissionState { Idle, Doing, Complete };

/// One scripted mission, and whether it is still to come, in a slot, or claimed.
class MissionData {
public:
    explicit MissionData(const RefMission& row);
    void InitData();
    void ResetAll() { InitData(); }

    ::MissionState MissionState() const { return static_cast<::MissionState>(m_state.Value()); }
    void SetMissionState(::MissionState value) { m_state.SetValue(static_cast<int>(value)); }
    void Complete() { SetMissionState(::MissionState::Complete); }

    /// The best that the player has ever reached of this mission's goal.
    double GetProgress() const;
    /// Where that is saved; every mission with the same kind of goal shares it.
    static std::string GetProgressKey(MissionType type, int factor);

    const RefMission* refMission;

private:
    std::string GetKey() const;

    ZTInt m_state;
};
