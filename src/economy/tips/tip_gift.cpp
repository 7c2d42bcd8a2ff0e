/*
 * Runs two countdowns, one for ordinary gifts and one for golden products, that share a single
 * limit of bubbles. Both stand still while the group is full and start from zero once it fills, so
 * a closed bubble is followed by a whole wait. A draw picks a kind, FindGift looks up its tip, and
 * TipGroup::Show counts and announces it.
 */
#include "economy/tips/tip_gift.h"

#include "economy/research/upgrade_mgr.h"
#include "engine/core/random.h"

namespace {

constexpr float firstGiftDelay = 10;
constexpr float cashChance = 0.5f;
// A bonus of 0.1 gives 0.1 / 0.02 = 5, so the wait falls from 180 to 175 seconds.
constexpr float researchPerSecond = 0.02f;  // the GoldProduct bonus that shortens the wait by one second

}  // namespace

void TipGift::InitDic() {
    for (const auto& [index, row] : RefTipGift::cacheMap) infoList.push_back(std::make_unique<TipGiftInfo>(*this, row));
    // Only the first wait is longer, 120 + 10 = 130 seconds; m_Update then goes back to 120.
    giftTime = baseGiftTime + firstGiftDelay;
    goldTime = baseGoldTime;
}

void TipGift::m_Update() {
    if (IsFull()) return;
    curTime += Clock::Delta();
    if (curTime >= giftTime) {
        curTime = 0;
        giftTime = baseGiftTime;
        RandomTip();
    }
    curGoldTime += Clock::Delta();
    if (curGoldTime >= goldTime) {
        curGoldTime = 0;
        RandomGold();
    }
}

void TipGift::RandomTip() {
    // The first gift is cash for certain. Later draws that miss the cash chance ask for the None
    // kind, and show nothing if no row has it.
    const bool cash = firstGift || Random::Value() <= cashChance;
    TipInfo* gift = FindGift(cash ? TipGiftType::Cash : TipGiftType::None);
    if (!gift) return;
    firstGift = false;
    Show(gift);
}

void TipGift::RandomGold() {
    // Worked out again at each golden draw, so new research counts from the wait that follows.
    goldTime = baseGoldTime - UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct) / researchPerSecond;
    if (TipInfo* gift = FindGift(TipGiftType::GoldProduct)) Show(gift);
}

TipInfo* TipGift::FindGift(TipGiftType type) const {
    for (const auto& tip : infoList) {
        // The cast holds because InitDic puts nothing but TipGiftInfo into infoList.
        if (static_cast<const TipGiftInfo&>(*tip).refTipGift->TipGiftType == type) return tip.get();
    }
    return nullptr;
}

void TipGift::ChangeShowCount(int count) {
    TipGroup::ChangeShowCount(count);
    if (IsFull()) curTime = curGoldTime = 0;
}

void TipGift::Reborn() {
    TipGroup::Reborn();
    // The base class sets the count to 0 without ChangeShowCount, so the timers are cleared here.
    curTime = curGoldTime = 0;
}
