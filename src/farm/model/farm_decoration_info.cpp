/*
 * Prices a farm's decorations, decides which are on offer and raises their saved levels. Cost, top
 * level and lock are worked out from the level on every call. LvUp tests neither the balance nor
 * the lock, so a caller has to ask CanUpgrade, IsMax and IsLock first.
 */
#include "farm/model/farm_decoration_info.h"

#include "economy/currency_mgr.h"
#include "engine/core/enum_names.h"
#include "farm/model/farm_info.h"
#include "framework/core/send.h"

namespace {

constexpr int roadPieces = 9;
constexpr int roadCostPerLv = 2;

struct Terms {
    int cost;
    int roadLv;  // from which it is on offer
};

constexpr Terms TermsOf(FarmDecorationType type) {
    switch (type) {
        case FarmDecorationType::Road: break;
        case FarmDecorationType::House_1: return {.cost = 8, .roadLv = 6};
        case FarmDecorationType::Pumpkin: return {.cost = 2, .roadLv = 2};
        case FarmDecorationType::Haystack: return {.cost = 4, .roadLv = 5};
        case FarmDecorationType::Flower: return {.cost = 6, .roadLv = 6};
    }
    return {};
}

}  // namespace

FarmDecorationInfo::FarmDecorationInfo(const FarmInfo& farm, FarmDecorationType kind)
    : type(kind), Lv(Format("Farm_{0}_Decoration_{1}", farm.farmID, EnumName(kind)), 0), farmInfo(farm) {
    Lv.Limit(type == FarmDecorationType::Road ? roadPieces : 1);
}

void FarmDecorationInfo::LvUp(bool isFree) {
    // Pay before raising the level, because the price of the road depends on it.
    if (!isFree) CurrencyMgr::Instance().AddDiamond(-GetCost());
    Lv.SetValue(Lv.Value() + 1);
    Send::SendMsg<SendType::FarmDecorationUpgrade>();
}

double FarmDecorationInfo::GetCost() const {
    // The first road piece costs 0, and with three laid the fourth costs 2 * 3 = 6.
    return type == FarmDecorationType::Road ? roadCostPerLv * Lv.Value() : TermsOf(type).cost;
}

bool FarmDecorationInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

bool FarmDecorationInfo::IsMax() const {
    return Lv.Value() >= (type == FarmDecorationType::Road ? roadPieces : 1);
}

bool FarmDecorationInfo::IsLock(int showLv) const {
    // With three road pieces laid, 4 - 3 = 1 puts the fourth on offer; the third gives 0 and the
    // fifth 2, so both stay locked.
    if (showLv > 1) return showLv - Lv.Value() != 1;
    if (Lv.Value() >= 1 || farmInfo.CheckDecorationLv(FarmDecorationType::Road, TermsOf(type).roadLv)) return true;
    return type == FarmDecorationType::House_1 && farmInfo.CheckDecorationLv(FarmDecorationType::Flower, 1);
}
