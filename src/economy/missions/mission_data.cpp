#include "economy/missions/mission_data.h"

#include "economy/stored_values.h"

MissionData::MissionData(const RefMission& row) : refMission(&row) {
    InitData();
}

std::string MissionData::GetKey() const {
    return Format("MissionState_{0}", refMission->MissionId);
}

void MissionData::InitData() {
    m_state.SetKey(GetKey(), static_cast<int>(::MissionState::Idle), SaveRule::Cloud());
    // Reading the progress enrols it in the cloud save. Were that left until the mission is shown, a new device would
    // drop it from a restore, and a goal that the player has already passed could never be met.
    GetProgress();
}

double MissionData::GetProgress() const {
    return StoredValues::GetAmount(GetProgressKey(refMission->MissionType, refMission->FactorId), true);
}

std::string MissionData::GetProgressKey(MissionType type, int factor) {
    return factor == 0 ? EnumName(type) : Format("{0}_{1}", EnumName(type), factor);
}
