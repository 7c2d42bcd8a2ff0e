/*
 * Fills three slots and routes progress to them. A refill tries the first idle scripted mission
 * and falls back on a random one of a kind not on show; when neither fits, the slot stays empty
 * with a target of 0. MissionValueAdd saves the best figures first and then updates the matching
 * slots, and a claim comes back through MissionComplete for the refill. RefreshMissionTip then
 * announces a changed number of claimable missions.
 */
#include "economy/missions/mission_mgr.h"

#include <algorithm>
#include <array>

#include "economy/cards/manager_card_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/stored_values.h"
#include "engine/core/random.h"
#include "framework/core/send.h"
#include "framework/tools/tool_mgr.h"

namespace {

constexpr std::array randomTypeList{MissionType::PlayTime, MissionType::Earn, MissionType::Spend};

// A random mission has a size from 1 up, which is added to each of these.
constexpr int maxMissionSize = 4;
constexpr int baseReward = 4;
constexpr int basePlayMinutes = 4;
constexpr int baseCardMinutes = 8;
constexpr int baseIncomeSpans = 1;
constexpr int incomeSpanSeconds = 600;

// Play targets are in minutes and the others in cash. At size 2 a play mission asks for 6 minutes,
// and with an income of 50 a second an earn mission asks for 50 * 3 * 600 = 90,000.
double GetRandomTarget(MissionType type, int size) {
    if (type == MissionType::PlayTime) return basePlayMinutes + size;
    if (type == MissionType::PlayTimeMgrCard) return baseCardMinutes + size;
    return FactoryMgr::Instance().secondIncome * (baseIncomeSpans + size) * incomeSpanSeconds;
}

// A lower or equal value is dropped, so starting over from a lower floor keeps the old best.
void KeepBest(const std::string& key, double value) {
    if (value > StoredValues::GetAmount(key)) StoredValues::SetAmount(key, RoundToEven(value));
}

}  // namespace

void MissionMgr::Init() {
    InitList();
    InitMsg();
}

void MissionMgr::InitList() {
    // The scripted missions must exist before the slots, which look their saved IDs up in this
    // list.
    for (const auto& [id, row] : RefMission::cacheMap) missionDataList.push_back(std::make_unique<MissionData>(row));
    InitCurMission();
    RefreshMissionTip();
}

void MissionMgr::InitCurMission() {
    // Every slot is read before any is filled, or an empty one could repeat the kind of a later one.
    for (int index = 0; index < maxSelectMission; ++index)
        curMissionList.push_back(std::make_unique<MissionInfo>(index));
    for (const auto& slot : curMissionList) {
        if (slot->TargetValue() == 0) SetMissionInfo(slot.get());
    }
    // The flag is not saved, so a card mission read back from the save has to clear it here. This
    // comes after the filling, which can set the flag again.
    if (IsShown(MissionType::PlayTimeMgrCard)) canGetMgrMission = false;
}

void MissionMgr::InitMsg() {
    Listen<SendType::MissionValueAdd>(&MissionMgr::MissionValueAdd);
}

void MissionMgr::ClearMsg() {
    StopListening();
}

void MissionMgr::ResetAll() {
    for (const auto& mission : missionDataList) mission->ResetAll();
    curMissionList.clear();
    InitCurMission();
}

void MissionMgr::MissionValueAdd(MissionType type, double value, int factor) {
    if (type == MissionType::UnlockFactory) KeepBest(MissionData::GetProgressKey(type, 0), value);
    if (type == MissionType::ReachFloor || type == MissionType::ReachFloorAny)
        KeepBest(MissionData::GetProgressKey(type, factor), value);
    // The factor is not compared: a scripted slot reads its own key again, so a gain for another
    // factor leaves it unchanged.
    for (const auto& slot : curMissionList) {
        if (slot->Type() == type) slot->AddValue(value);
    }
    Send::SendMsg<SendType::MissionValueChange>();
    RefreshMissionTip();
}

void MissionMgr::SetMissionInfo(MissionInfo* slot) {
    if (!SetScriptedMission(*slot)) SetRandomMission(*slot);
}

bool MissionMgr::SetScriptedMission(MissionInfo& slot) {
    // The first idle mission is never skipped: while its kind is on show, the slot gets a random
    // one and the script waits.
    const auto next = std::ranges::find(missionDataList, MissionState::Idle, &MissionData::MissionState);
    if (next == missionDataList.end() || IsShown((*next)->refMission->MissionType)) return false;
    (*next)->SetMissionState(MissionState::Doing);
    slot.SetData(next->get());
    return true;
}

void MissionMgr::SetRandomMission(MissionInfo& slot) {
    const std::vector<MissionType> types = GetRandomTypes();
    if (types.empty()) return;

    // A card mission is taken whenever it can be, but never twice in a row.
    const bool cardMission = std::ranges::count(types, MissionType::PlayTimeMgrCard) > 0;
    // Taking a card mission drops the flag, and the next ordinary random pick raises it again.
    canGetMgrMission = !cardMission;
    const MissionType type =
        cardMission ? MissionType::PlayTimeMgrCard : types[Random::Range(0, static_cast<int>(types.size()))];
    const int size = ToolMgr::RangeWithMax(1, maxMissionSize);
    // One size sets both effort and pay: size 2 gives a reward of 6, before any reborn cut.
    slot.SetData(type, GetRandomTarget(type, size), baseReward + size);
}

std::vector<MissionType> MissionMgr::GetRandomTypes() const {
    std::vector<MissionType> types(randomTypeList.begin(), randomTypeList.end());
    if (canGetMgrMission && ManagerCardMgr::IsEnable()) types.push_back(MissionType::PlayTimeMgrCard);

    // Both kinds count play time, so either one on show bars the other.
    const bool playTimeShown = IsShown(MissionType::PlayTime) || IsShown(MissionType::PlayTimeMgrCard);
    std::erase_if(types, [&](MissionType type) {
        if (type == MissionType::PlayTime || type == MissionType::PlayTimeMgrCard) return playTimeShown;
        // Without income the target would be 0, which marks an empty slot, so only the play time
        // kinds can remain.
        return FactoryMgr::Instance().secondIncome == 0 || IsShown(type);
    });
    return types;
}

bool MissionMgr::IsShown(MissionType type) const {
    return std::ranges::count(curMissionList, type, &MissionInfo::Type) > 0;
}

void MissionMgr::MissionComplete(MissionInfo* slot) {
    SetMissionInfo(slot);
    // A claim frees its kind, and that may be what another empty slot was waiting for.
    for (const auto& other : curMissionList) {
        if (other->Type() == MissionType::Null) SetMissionInfo(other.get());
    }
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    const int count = static_cast<int>(std::ranges::count_if(curMissionList, &MissionInfo::CanComplete));
    // Listeners hear of a change in the count, not of each gain in progress.
    if (count == completeCount) return;
    completeCount = count;
    Send::SendMsg<SendType::MissionTip>();
}

MissionInfo* MissionMgr::GetMissionInfo(int index) const {
    return index >= 0 && index < std::ssize(curMissionList) ? curMissionList[index].get() : nullptr;
}

MissionData* MissionMgr::GetMissionData(int missionID) const {
    for (const auto& mission : missionDataList) {
        if (mission->refMission->MissionId == missionID) return mission.get();
    }
    return nullptr;
}
