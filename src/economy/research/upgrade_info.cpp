/*
 * Holds the level of one research row and derives its cost and bonus from it. Common research is
 * paid in cash, priced by its world's place on the floor ladder, and goes back to level 0 on a
 * reborn; epic research is paid in diamonds and keeps its level. CanUpgrade compares the cost with
 * the matching currency, and Upgrade charges it, raises the level and tells listeners.
 */
#include "economy/research/upgrade_info.h"

#include <cmath>

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "framework/core/send.h"
#include "framework/settings/ref_language.h"

namespace {

constexpr float levelGrowth = 0.43f;

}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade& row) : refUpgrade(&row) {
    InitData();
}

std::string UpgradeInfo::GetKey() const {
    return Format("{0}_UpgradeLv", refUpgrade->Index);
}

void UpgradeInfo::InitData() {
    m_lv.SetKey(GetKey(), 0, SaveRule::Count(refUpgrade->Max, true));
    RefreshStep();
}

void UpgradeInfo::RefreshStep() {
    if (refUpgrade->UpgradeType != UpgradeType::Common) return;
    if (const RefWorld* world = RefWorld::GetRef(refUpgrade->WorldID))
        m_factoryStep = FactoryInfo::ReadStep(world->StartFactory);
}

void UpgradeInfo::Reborn() {
    if (refUpgrade->UpgradeType != UpgradeType::Common) return;
    SetLv(0);
    RefreshStep();
}

float UpgradeInfo::GetLvProgress() const {
    // Both sides are floats, as whole numbers would give 0 at every level below the maximum.
    return static_cast<float>(Lv()) / static_cast<float>(refUpgrade->Max);
}

bool UpgradeInfo::IsUnLock() const {
    // A WorldID of 0 makes the research available in every world.
    return refUpgrade->WorldID == 0 || refUpgrade->WorldID == WorldMgr::Instance().CurWorldID();
}

double UpgradeInfo::GetCost() const {
    if (refUpgrade->UpgradeType == UpgradeType::Common) return GetCoinCost();
    // The cost rises by the same amount each level: base 10 and rate 5 make 25 at level 3.
    return static_cast<float>(refUpgrade->BaseCost) + refUpgrade->GrindRate * static_cast<float>(Lv());
}

double UpgradeInfo::GetCoinCost() const {
    const RefWorld* world = RefWorld::GetRef(refUpgrade->WorldID);
    if (!world) return 0;
    // Factory 1 at step 0 has no floors below it; each floor counted here multiplies the price by
    // ten.
    const int floorsBelow =
        (world->StartFactory + FactoryMgr::stepFactory * m_factoryStep - 1) * FactoryMgr::maxFloorCount;

    // The whole part of the growth counts powers of ten, and its fraction a share on top.
    const float growth = 2 * refUpgrade->GrindRate * (levelGrowth * static_cast<float>(Lv() + 1));
    // Rate 0.5 at level 4 gives a growth of 2.15, so the base is multiplied by 100 * 1.15 = 115.
    const float decades = std::trunc(growth);
    double cost =
        refUpgrade->BaseCost * std::pow(10.0, floorsBelow) * std::pow(10.0, decades) * (1 + (growth - decades));

    if (RebornMgr::IsEnable()) cost *= RebornMgr::Instance().GetTargetFloorProfit(floorsBelow);
    // The research bonus is a share taken off: 0.1 leaves 90% of the price.
    return cost * (1 - UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost));
}

bool UpgradeInfo::CanUpgrade() const {
    const CurrencyMgr& wallet = CurrencyMgr::Instance();
    return !IsMax() && GetCost() <= (refUpgrade->UpgradeType == UpgradeType::Common ? wallet.Gold() : wallet.Diamond());
}

int UpgradeInfo::CanFreeUpgradeCount() const {
    // Counts research that could still advance here but that the player cannot pay for now.
    return IsUnLock() && !IsMax() && !CanUpgrade() ? 1 : 0;
}

void UpgradeInfo::Upgrade(bool isFree) {
    // Charged before the level rises, since GetCost depends on the level. Neither funds nor the
    // maximum are tested here, so a caller has to ask CanUpgrade first.
    if (!isFree && refUpgrade->UpgradeType == UpgradeType::Common) CurrencyMgr::Instance().AddCoin(-GetCost());
    if (!isFree && refUpgrade->UpgradeType == UpgradeType::Epic) CurrencyMgr::Instance().AddDiamond(-GetCost());
    SetLv(Lv() + 1);
    Send::SendMsg(SendType::ResearchRefresh);
}

float UpgradeInfo::GetProfit(int lv) const {
    // A level of 0 means the present one; a preview of the next passes Lv() + 1.
    return refUpgrade->Profit * static_cast<float>(lv == 0 ? Lv() : lv);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    switch (refUpgrade->ProfitType) {
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime: return RefLanguage::GetValueParam("+{0} min", GetProfit(lv));
        // The minus sign is there because this bonus lowers a price, while the others add
        // something.
        case ProfitType::ResearchCost: return "-" + NumberText(GetProfit(lv), "0.0%");
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Efficiency:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
        case ProfitType::FreeCash: return "+" + NumberText(GetProfit(lv), "0.0%");
    }
    return {};
}
