#include "economy/missions/mission_info.h"

#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/stored_values.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"
#include "windows/managers/manager_spin_window.h"

namespace {

constexpr const char* dataKey = "MissionDataID_{0}";
constexpr const char* valueKey = "MissionCur_{0}";
constexpr const char* targetKey = "MissionTarget_{0}";
constexpr const char* rewardKey = "MissionReward_{0}";
constexpr const char* typeKey = "MissionType_{0}";

// While reborn is active, floors pay diamonds too, and missions pay this many fewer.
constexpr int scriptedRebornCut = 1;
constexpr int randomRebornCut = 3;

}  // namespace

MissionInfo::MissionInfo(int index) : MissionIndex(index) {
    InitData();
    RefreshData();
}

std::string MissionInfo::GetKey(const char* pattern) const {
    return Format(pattern, MissionIndex);
}

void MissionInfo::InitData() {
    m_dataID.SetKey(GetKey(dataKey), 0, SaveRule::Cloud());
    missionData = MissionMgr::Instance().GetMissionData(DataID());
}

void MissionInfo::RefreshData() {
    if (missionData) {
        const RefMission& row = *missionData->refMission;
        m_type = row.MissionType;
        m_targetValue = row.Condition;
        m_reward = row.RewardValue;
        m_curValue = missionData->GetProgress();
    } else {
        m_type = static_cast<MissionType>(LocalSave::GetInt(GetKey(typeKey), 0, false));
        m_targetValue = StoredValues::GetAmount(GetKey(targetKey));
        m_reward = StoredValues::GetCount(GetKey(rewardKey));
        m_curValue = StoredValues::GetAmount(GetKey(valueKey));
    }
    if (RebornMgr::IsEnable()) m_reward = std::max(m_reward - (missionData ? scriptedRebornCut : randomRebornCut), 0);
}

void MissionInfo::SetData(MissionType type, double target, int reward) {
    SetType(type);
    SetTargetValue(target);
    SetReward(reward);
    SetCurValue(0);
    RefreshData();
}

void MissionInfo::SetData(MissionData* data) {
    missionData = data;
    SetDataID(data->refMission->MissionId);
    RefreshData();
}

void MissionInfo::AddValue(double value) {
    if (missionData) {
        RefreshData();
    } else {
        SetCurValue(m_curValue + value);
    }
}

bool MissionInfo::IsRewardMgrCard() const {
    return m_type == MissionType::PlayTimeMgrCard && ManagerCardMgr::IsEnable();
}

void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    if (IsRewardMgrCard()) {
        ManagerSpinWindow::OpenWindow(ManagerCardRewardType::Mission);
    } else {
        CurrencyMgr::Instance().AddDiamond(m_reward);
    }

    if (missionData) missionData->Complete();
    missionData = nullptr;
    SetDataID(0);
    SetType(MissionType::Null);
    SetTargetValue(0);
    SetReward(0);

    MissionMgr::Instance().MissionComplete(this);
    Send::SendMsg(SendType::MissionComplete, MissionIndex);
}

std::string MissionInfo::GetDesc() const {
    if (missionData) return missionData->refMission->Desc;
    switch (m_type) {
        case MissionType::PlayTime:
        case MissionType::PlayTimeMgrCard: return "Play for {0}m";
        case MissionType::Earn: return "Earn {0} cash";
        case MissionType::Spend: return "Spend {0} cash";
        default: return {};
    }
}

void MissionInfo::SetCurValue(double value) {
    m_curValue = RoundToEven(value);
    if (!missionData) StoredValues::SetAmount(GetKey(valueKey), m_curValue);
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = RoundToEven(value);
    StoredValues::SetAmount(GetKey(targetKey), m_targetValue);
}

void MissionInfo::SetReward(int value) {
    m_reward = value;
    LocalSave::SetInt(GetKey(rewardKey), value);
}

void MissionInfo::SetType(MissionType value) {
    m_type = value;
    LocalSave::SetInt(GetKey(typeKey), static_cast<int>(value));
}
