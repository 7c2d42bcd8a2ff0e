#pragma once

#include <memory>
#include <vector>

#include "economy/missions/mission_info.h"
#include "framework/core/singleton.h"

/// Keeps the mission slots filled and counts progress towards them.
class MissionMgr : public Singleton<MissionMgr> {
public:
    static constexpr int maxSelectMission = 3;

    void Init();
    void InitMsg();
    void ClearMsg();
    /// Makes new slots: pointers to the old ones end here.
    void ResetAll();

    void MissionValueAdd(MissionType type, double value, int factor);
    /// Fills an empty slot, with the next scripted mission if it can.
    void SetMissionInfo(MissionInfo* slot);
    void MissionComplete(MissionInfo* slot);
    void RefreshMissionTip();

    MissionInfo* GetMissionInfo(int index) const;
    MissionData* GetMissionData(int missionID) const;

    std::vector<std::unique_ptr<MissionData>> missionDataList;
    std::vector<std::unique_ptr<MissionInfo>> curMissionList;
    int completeCount = 0;  // slots that can be claimed
    bool canGetMgrMission = true;

private:
    void InitList();
    void InitCurMission();
    bool IsShown(MissionType type) const;
    bool SetScriptedMission(MissionInfo& slot);
    void SetRandomMission(MissionInfo& slot);
    std::vector<MissionType> GetRandomTypes() const;
};
