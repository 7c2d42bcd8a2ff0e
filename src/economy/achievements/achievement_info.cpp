/*
 * Owns the goals of one world, hands each product to all of them and caches the summed profit of
 * the claimed ones. A claimed goal calls back into CheckProfit to renew that sum.
 */
#include "economy/achievements/achievement_info.h"

#include "framework/core/send.h"

void AchievementInfo::InitAchievement(const RefAchievement& row) {
    dataList.push_back(std::make_unique<AchievementData>(*this, row));
    // Goals can load as already claimed, so the sum is renewed here, without a message.
    TotalProfit = SumClaimedProfit();
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (const auto& goal : dataList) goal->AddValue(type, productID, value);
}

void AchievementInfo::CheckProfit() {
    const float sum = SumClaimedProfit();
    // Exact comparison works because the same goals are always added in the same order.
    if (sum == TotalProfit) return;
    TotalProfit = sum;
    Send::SendMsg<SendType::AchievementProfitChange>();
}

float AchievementInfo::SumClaimedProfit() const {
    float sum = 0;
    for (const auto& goal : dataList) {
        if (goal->State() == AchievementState::Complete) sum += goal->refAchievement->Profit;
    }
    return sum;
}

void AchievementInfo::Skip() {
    for (const auto& goal : dataList) goal->Skip();
}

void AchievementInfo::SaveData() {
    for (const auto& goal : dataList) goal->SaveData();
}
