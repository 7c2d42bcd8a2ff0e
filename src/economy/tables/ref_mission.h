#pragma once

#include "framework/data/ref_table.h"
#include "framework/shared_enums.h"

/// The kinds from PlayTime on are made up as the game goes. Names and numbers are both saved.
enum class MissionType {
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    PlayTimeMgrCard = 101,
    Earn = 200,
    Spend = 300
};

template <>
inline constexpr int engine::enumLimit<MissionType> = static_cast<int>(MissionType::Spend);

enum class MissionMethod { Global, Single };

/// A scripted mission.
class RefMission : public RefTable<RefMission> {
public:
    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        MissionId = GetInt("MissionId");
        MissionType = GetEnum<::MissionType>("MissionType");
        MissionMethod = GetEnum<::MissionMethod>("MissionMethod");
        FactorId = GetInt("FactorId");
        Condition = GetInt("Condition");
        Desc = GetString("Desc");
        RewardType = GetEnum<::RewardType>("RewardType");
        RewardValue = GetInt("RewardValue");
    }

    int MissionId = 0;
    ::MissionType MissionType{};
    ::MissionMethod MissionMethod{};
    int FactorId = 0;  // the factory number of a ReachFloor mission
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType{};
    int RewardValue = 0;  // diamonds
};
