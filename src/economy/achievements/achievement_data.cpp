#include "economy/achievements/achievement_data.h"

#include <limits>

#include "economy/achievements/achievement_info.h"
#include "economy/stored_values.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"

namespace {

constexpr const char* valueKey = "AchievementCurValue_{0}";
constexpr const char* stateKey = "AchievementState_{0}";

}  // namespace

AchievementData::AchievementData(AchievementInfo& world, const RefAchievement& row)
    : achInfo(&world),
      refAchievement(&row),
      m_curValue(StoredValues::GetCount(GetKey(valueKey), std::numeric_limits<int>::max())),
      m_state(static_cast<AchievementState>(
          LocalSave::GetInt(GetKey(stateKey), static_cast<int>(AchievementState::Doing), false))) {}

std::string AchievementData::GetKey(const char* pattern) const {
    return Format(pattern, refAchievement->Index);
}

void AchievementData::SetCurValue(int value) {
    m_curValue = value;
    LocalSave::SetInt(GetKey(valueKey), value);
}

void AchievementData::SetState(AchievementState value) {
    m_state = value;
    LocalSave::SetInt(GetKey(stateKey), static_cast<int>(value));
}

int AchievementData::GetCondition() const {
    return static_cast<int>(static_cast<float>(refAchievement->Condition) * refAchievement->Difficulty);
}

float AchievementData::GetProgress() const {
    const int target = GetCondition();
    return target > 0 ? static_cast<float>(m_curValue) / static_cast<float>(target) : 1;
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    const bool counts = refAchievement->AchievementType == type &&
                        (refAchievement->ProductID == 0 || refAchievement->ProductID == productID);
    if (!counts || m_state != AchievementState::Doing || CanComplete()) return;
    m_curValue += value;
    if (CanComplete()) Send::SendMsg<SendType::AchievementCanComplete>();
}

bool AchievementData::CanComplete() const {
    return m_state == AchievementState::Doing && m_curValue >= GetCondition();
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    SetState(AchievementState::Complete);
    achInfo->CheckProfit();
}

void AchievementData::Skip() {
    if (m_state == AchievementState::Doing) SetState(AchievementState::Skip);
}
