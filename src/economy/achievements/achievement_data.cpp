/*
 * Keeps the count and the state of one goal in two saved values. AddValue raises the count and
 * announces when the target is reached; Complete then claims the goal and has its AchievementInfo
 * add up the profit again, while Skip closes it without profit. All three act only on a goal that
 * is still Doing.
 */
#include "economy/achievements/achievement_data.h"

#include <limits>

#include "economy/achievements/achievement_info.h"
#include "framework/core/send.h"

namespace {

constexpr const char* valueKey = "AchievementCurValue_{0}";
constexpr const char* stateKey = "AchievementState_{0}";

}  // namespace

AchievementData::AchievementData(AchievementInfo& world, const RefAchievement& row)
    : achInfo(&world),
      refAchievement(&row),
      m_curValue(GetKey(valueKey), 0, SaveRule::Count(std::numeric_limits<int>::max())),
      m_state(GetKey(stateKey), static_cast<int>(AchievementState::Doing)) {}

std::string AchievementData::GetKey(const char* pattern) const {
    return Format(pattern, refAchievement->Index);
}

int AchievementData::GetCondition() const {
    // The fraction is cut off, not rounded: a Condition of 25 with a Difficulty of 1.5 gives 37.
    return static_cast<int>(static_cast<float>(refAchievement->Condition) * refAchievement->Difficulty);
}

float AchievementData::GetProgress() const {
    const int target = GetCondition();
    // A target of zero counts as reached, which also avoids the division.
    return target > 0 ? static_cast<float>(CurValue()) / static_cast<float>(target) : 1;
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    const bool counts = refAchievement->AchievementType == type &&
                        (refAchievement->ProductID == 0 || refAchievement->ProductID == productID);
    // A reached goal takes no more, so the message below goes out once: with a target of 10, 8
    // plus 5 holds 13, and the next product is ignored.
    if (!counts || State() != AchievementState::Doing || CanComplete()) return;
    m_curValue.Hold(CurValue() + value);
    if (CanComplete()) Send::SendMsg(SendType::AchievementCanComplete);
}

bool AchievementData::CanComplete() const {
    return State() == AchievementState::Doing && CurValue() >= GetCondition();
}

void AchievementData::Complete() {
    if (!CanComplete()) return;
    SetState(AchievementState::Complete);
    achInfo->CheckProfit();
}

void AchievementData::Skip() {
    if (State() == AchievementState::Doing) SetState(AchievementState::Skip);
}
