/*
 * Runs one slot through its cycle: a saved row ID decides whether it follows a scripted mission or
 * reads a random one from its own keys. RefreshData loads whichever applies into the same four
 * values, so type, progress, target and reward read alike from outside. Claiming pays out, empties
 * the slot and asks MissionMgr for a refill. MissionMgr must have its scripted missions before a
 * slot is made, since the constructor looks its mission up there.
 */
#include "economy/missions/mission_info.h"

#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/reborn_mgr.h"
#include "framework/core/send.h"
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
    // An ID that matches no row gives null, and the slot is then read as a random mission.
    missionData = MissionMgr::Instance().GetMissionData(DataID());
}

void MissionInfo::RefreshData() {
    if (missionData) {
        if (m_type.Key().empty()) ReadSlot();  // bound for the writes that empty the slot
        const RefMission& row = *missionData->refMission;
        m_type.Hold(static_cast<int>(row.MissionType));
        m_targetValue.Hold(row.Condition);
        m_reward.Hold(row.RewardValue);
        m_curValue.Hold(missionData->GetProgress());
    } else {
        ReadSlot();
    }
    const int cut = missionData ? scriptedRebornCut : randomRebornCut;
    // Each pass loads the full reward first, so repeated refreshes do not add up the cut: a random
    // reward of 6 becomes 3 each time, and a scripted 1 becomes 0.
    if (RebornMgr::IsEnable()) m_reward.Hold(std::max(Reward() - cut, 0));  // in memory only
}

void MissionInfo::ReadSlot() {
    m_type.SetKey(GetKey(typeKey), static_cast<int>(MissionType::Null));
    m_targetValue.SetKey(GetKey(targetKey), "0", SaveRule::Amount());
    m_reward.SetKey(GetKey(rewardKey), 0, SaveRule::Count());
    m_curValue.SetKey(GetKey(valueKey), "0", SaveRule::Amount());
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
        // A scripted mission takes its progress from the shared saved figure, so that must be
        // written before this call.
        RefreshData();
    } else {
        SetCurValue(CurValue() + value);
    }
}

bool MissionInfo::IsRewardMgrCard() const {
    return Type() == MissionType::PlayTimeMgrCard && ManagerCardMgr::IsEnable();
}

void MissionInfo::CompleteMission() {
    if (!CanComplete()) return;
    // The payout comes first, because it depends on the type and reward that are cleared below.
    if (IsRewardMgrCard()) {
        ManagerSpinWindow::OpenWindow(ManagerCardRewardType::Mission);
    } else {
        CurrencyMgr::Instance().AddDiamond(Reward());
    }

    if (missionData) missionData->Complete();
    missionData = nullptr;
    SetDataID(0);
    SetType(MissionType::Null);
    SetTargetValue(0);
    SetReward(0);

    // The type must be Null by now, or the refill would take this slot's old kind for one still on
    // show. The message that follows finds the slot refilled if a mission was to be had.
    MissionMgr::Instance().MissionComplete(this);
    Send::SendMsg<SendType::MissionComplete>(MissionIndex);
}

std::string MissionInfo::GetDesc() const {
    if (missionData) return missionData->refMission->Desc;
    switch (Type()) {
        case MissionType::PlayTime:
        case MissionType::PlayTimeMgrCard: return "Play for {0}m";
        case MissionType::Earn: return "Earn {0} cash";
        case MissionType::Spend: return "Spend {0} cash";
        default: return {};
    }
}

void MissionInfo::SetCurValue(double value) {
    if (missionData) {
        m_curValue.Hold(RoundToEven(value));
    } else {
        m_curValue.SetValue(RoundToEven(value));
    }
}
