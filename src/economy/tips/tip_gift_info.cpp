/*
 * Gives a gift bubble its icon and its worth, and tells the group when it closes. The worth
 * follows the current income per second, so it grows with the player's factories.
 */
#include "economy/tips/tip_gift_info.h"

#include "economy/factories/factory_mgr.h"
#include "economy/tips/tip_gift.h"
#include "engine/core/random.h"

namespace {

// A gift is worth this many seconds of income, times the factor of its kind.
constexpr int minSeconds = 10;
constexpr int maxSeconds = 29;
constexpr float cashMul = 0.3f;
constexpr float goldProductMul = 3;

}  // namespace

void TipGiftInfo::Recycle() {
    TipInfo::Recycle();
    // Frees a place in the group, which lets the timers of TipGift run again.
    tipGift->ChangeShowCount(-1);
}

std::string TipGiftInfo::GetIconStr(bool /*isBtnIcon*/, int factoryID) const {
    const RefMap* map =
        refTipGift->TipGiftType == TipGiftType::GoldProduct ? RefMap::cacheMap.Find(factoryID) : nullptr;
    switch (map ? map->AnimalType : AnimalType{}) {
        case AnimalType::Chicken: return "Upgrade_GoldEgg";
        case AnimalType::Cow: return "Upgrade_MilkGold";
        case AnimalType::Sheep: return "Upgrade_WoolGold";
    }
    return "chest_16";
}

// With an income of 100 and a draw of 20 seconds, cash pays 100 * 20 * 0.3 = 600 and a golden
// product 100 * 20 * 3 = 6000.
double TipGiftInfo::GetRewardCount() const {
    const float mul = refTipGift->TipGiftType == TipGiftType::GoldProduct ? goldProductMul : cashMul;
    return FactoryMgr::Instance().secondIncome * Random::RangeInclusive(minSeconds, maxSeconds) * mul;
}
