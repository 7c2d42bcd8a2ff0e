// A floor's saved state, its income and its production. Prices and purchases are in floor_info_purchases.cpp.
#include "economy/factories/floor_info.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "economy/achievements/achievement_mgr.h"
#include "economy/boosts/boost_mgr.h"
#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tables/ref_produce_speed.h"
#include "economy/worlds/world_mgr.h"
#include "engine/core/random.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"

namespace {

// Level 1 gives 7 * 1 + 3 = 10 and level 2 gives 17, before the power of ten and the multipliers
// in GetGain.
constexpr int gainPerLevel = 7;
constexpr int baseGain = 3;
constexpr double bigProductMul = 2;
constexpr int lastStarterPosition = 3;  // Efficiency and Revenue research reach this far up
/// The further factor of the first, second, ... prestige under `new_prestige_enable`.
constexpr std::array prestigeProfitMulList{3.f, 3.f, 3.f, 3.f, 1.5f, 1.5f, 1.5f, 1.f, 1.f, 1.f};

}  // namespace

// Every tap slot in accList holds a reference to this floor, so the floor must stay at one address
// for its whole life. The keys made in InitData need refFloor, which is set by then.
FloorInfo::FloorInfo(FactoryInfo& factory, const RefFloor& row)
    : factoryInfo(&factory),
      refFloor(&row),
      worldID(FactoryMgr::Instance().GetWorldID(row.Factory)),
      accList(FactoryMgr::accStepCount, ProduceAcc(*this)) {
    InitData();
}

std::string FloorInfo::GetKey(const char* pattern) const {
    return Format(pattern, refFloor->Factory, FloorID());
}

void FloorInfo::InitData() {
    m_lv.SetKey(GetKey(FLOOR_LV_KEY), 0, SaveRule::Count(FactoryInfo::maxFloorLv, true));
    m_startUnlockTime.SetKey(GetKey(START_UNLOCK_TIME_KEY), 0);
    m_prestigeLv.SetKey(GetKey(FLOOR_PRESTIGE_LV_KEY), 0, SaveRule::Count(maxPrestigeLv, true));
    m_mgrCardID.SetKey(GetKey(FLOOR_MGR_CARD_ID_KEY), 0, SaveRule::Cloud());
    m_floorReset.SetKey(GetKey(FLOOR_INTER_KEY), false, SaveRule::Cloud());
    if (JsonMgr::Instance().jsonInfo.floor_card_enable) cardInfo = FloorCardMgr::Instance().GetInfo(FloorID());
}

// Products still on the conveyor are destroyed without paying out, and pointers from GetProduct go
// stale.
void FloorInfo::ResetAll() {
    curTime = 0;
    productList.clear();
    InitData();
    RefreshProfit();
}

// Leaves the manager card and the FloorReset flag alone; Reborn takes the card off itself, while
// StepUpgrade lets the floor keep it.
void FloorInfo::ClearProgress() {
    SetLv(0);
    SetPrestigeLv(0);
    SetStartUnlockTime(0);
    if (cardInfo) cardInfo->ResetData();
}

void FloorInfo::Reborn() {
    ClearProgress();
    AssignMgrCard(0, false);
    ResetAll();
}

void FloorInfo::StepUpgrade() {
    ClearProgress();
    ResetAll();
}

void FloorInfo::RefreshProfit() {
    const UpgradeMgr& research = UpgradeMgr::Instance();
    conveyorSpeedMul = 1 + research.GetProfit(ProfitType::ConveyorSpeed);
    productPriceMul = 1 + research.GetProfit(ProfitType::ProductPrice);
    // Higher floors keep both multipliers at their initial 1.
    if (Position() <= lastStarterPosition) {
        efficiencyMul = 1 + research.GetProfit(ProfitType::Efficiency);
        revenueMul = 1 + research.GetProfit(ProfitType::Revenue);
    }
    // Taking the larger value means the achievement bonus can rise here but never drop.
    achieveProfit = std::max(achieveProfit, AchievementMgr::Instance().GetProfit(worldID));
    RefreshData();
}

// Each multiplier is set afresh before the neighbours add to it, so repeated calls do not pile up.
// Adjacent skills are read from the floors on either side, so a card change there matters here too
// and shows only after this floor is refreshed again.
void FloorInfo::RefreshMgrCard() {
    mgrPirceMul = 1 + GetMgrCardSkill(MgrCardID(), ManagerCardSkill::PriceUp);
    mgrBigProductProb = GetMgrCardSkill(MgrCardID(), ManagerCardSkill::BigProduct);
    mgrProduceSpeedMul = 1 + GetMgrCardSkill(MgrCardID(), ManagerCardSkill::ProduceSpeedUp);
    mgrConveyorSpeedMul = 1 + GetMgrCardSkill(MgrCardID(), ManagerCardSkill::TransportSpeedUp);
    mgrCostMul = 1 - GetMgrCardSkill(MgrCardID(), ManagerCardSkill::ReduceUpgradeCost);
    AddNeighbourSkills(FloorID() - 1);
    AddNeighbourSkills(FloorID() + 1);

    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    // RefreshData adds this to mgrPirceMul instead of multiplying: 1.5 from the floor's own cards
    // and 0.5 from here make 2.
    totalPriceMul = cards.allRevenueMul + cards.GetFactoryRevenueMul(refFloor->Factory);
    RefreshData();
}

void FloorInfo::AddNeighbourSkills(int neighbourID) {
    const FloorInfo* neighbour = factoryInfo->GetFloorInfo(neighbourID);
    if (!neighbour) return;
    mgrPirceMul += GetMgrCardSkill(neighbour->MgrCardID(), ManagerCardSkill::AdjacentPriceUp);
    mgrProduceSpeedMul += GetMgrCardSkill(neighbour->MgrCardID(), ManagerCardSkill::AdjacentSpeedUp);
}

// Recomputes the cached values that production, prices and the build timer read, so it has to run
// after a change of level, prestige or multiplier. The prestige profit comes first because GetGain
// uses the cached copy, and the income check comes last because it depends on gain and
// productTime.
void FloorInfo::RefreshData() {
    curPrestigeProfit = GetPrestigeProfit();
    speed = GetSpeed() * mgrProduceSpeedMul * efficiencyMul;
    productTime = distance / speed;
    gain = GetGain(Lv(), factoryInfo->FactoryStep()) * productPriceMul * revenueMul * achieveProfit *
           (mgrPirceMul + totalPriceMul);
    if (cardInfo) gain *= cardInfo->GetProfit();
    unlockTime = GetUnlockTime();
    curStepLv = FactoryMgr::GetStepLv(Lv());

    FactoryMgr::Instance().CheckSecondIncome();
    if (factoryInfo->IsCurFactor()) SendFloorUpgrade();
}

void FloorInfo::SendFloorUpgrade() const {
    Send::SendMsg(SendType::FloorUpgrade, refFloor->Factory, FloorID());
}

// A locked floor, or a level with no row in the table, falls back to baseSpeed.
float FloorInfo::GetSpeed() const {
    const RefProduceSpeed* row = Lv() > 0 ? RefProduceSpeed::GetRef(Lv()) : nullptr;
    return row ? row->Speed : baseSpeed;
}

// Each prestige multiplies by 4: none gives 1, two give 16.
double FloorInfo::GetPrestigeProfit(int lv) const {
    return std::pow(double{BasePrestigeProfit}, lv == 0 ? PrestigeLv() : lv);
}

// Without the new map, floor 3 at level 2 gives 10^2 * 17 * 2 = 3400 before any executive bonus.
// There the step plays no part, as the number is the FloorID; on the new map each step raises the
// exponent by stepMul. With ignoreOtherMul the executive bonus still counts, but prestige and
// reborn do not.
double FloorInfo::GetGain(int lv, int step, bool ignoreOtherMul) const {
    if (lv <= 0) return 0;
    const int number = WorldMgr::newMap ? refFloor->NumFloor + step * FactoryMgr::stepMul : FloorID();
    double value = std::pow(10.0, number - 1) * (gainPerLevel * lv + baseGain) *
                   (1 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits)) * baseDataMul;
    if (ignoreOtherMul) return value;

    value *= curPrestigeProfit;
    // Only the entry for the present count is applied, on top of the power of 4: prestige 2 gives
    // 16 * 3 = 48. The range check keeps the index inside the list.
    if (JsonMgr::Instance().jsonInfo.new_prestige_enable && PrestigeLv() >= 1 &&
        PrestigeLv() <= std::ssize(prestigeProfitMulList)) {
        value *= prestigeProfitMulList[PrestigeLv() - 1];
    }
    if (RebornMgr::IsEnable()) value *= RebornMgr::Instance().GetRebornProfit();
    return value;
}

// Floor 1 at level 1 with no bonuses earns 20 per product every 2 / 0.55 seconds, so 5.5 a second.
// The value for a locked floor comes straight from GetGain, so it leaves out the research,
// achievement and card multipliers held in gain.
double FloorInfo::GetSecondIncome() const {
    const double value = Lv() > 0 ? gain : GetGain(1, factoryInfo->FactoryStep());
    const double income = value / productTime * accSpeed;
    return FactoryMgr::Instance().boostOpen ? income * FactoryMgr::boostMul : income;
}

// What a level 1 floor would earn at the given step at base speed, without research, cards,
// prestige or reborn.
double FloorInfo::CountStepIncome(int step) const {
    return GetGain(1, step, true) * achieveProfit / (distance / baseSpeed);
}

// A floor card in place overrides the breed that the table row and the step would give.
int FloorInfo::GetProductID() const {
    if (cardInfo && cardInfo->FloorCardID() != 0) return cardInfo->FloorCardID();
    return factoryInfo->WrapProductID(refFloor->ProductID + factoryInfo->FactoryStep() * FactoryMgr::maxFloorCount);
}

void FloorInfo::m_Update(float speedMul) {
    if (Lv() <= 0) {
        UpdateBuildTimer();
        return;
    }
    // A stop holds back new products only; those already on the conveyor keep moving and pay out.
    // It runs down in plain time, whatever speedMul is.
    if (stopTime > 0) {
        stopTime -= Clock::Delta();
    } else {
        curTime += Clock::Delta() * accSpeed * speedMul;
        // At most one product a frame, and time beyond productTime is dropped, so very long frames
        // make less than GetSecondIncome suggests.
        if (curTime >= productTime) {
            curTime = 0;
            Produce();
        }
    }
    const float conveyorSpeed = GetConveyorSpeed() * speedMul;
    for (const auto& product : productList) product->m_Update(conveyorSpeed);
    // accStep counts the busy slots, so at 0 there is nothing to wear off.
    if (accStep > 0) {
        for (ProduceAcc& tap : accList) tap.m_Update();
    }
}

void FloorInfo::Produce() {
    const bool big = Random::Value() <= mgrBigProductProb;
    GetProduct()->Use(big);
    Send::SendMsg(SendType::AddAchievement, AchievementType::Product, GetProductID(), 1, worldID);
}

// Finished products are reused, and the list grows only when all are on the conveyor. A product's
// index is its place in the list, which holds until ResetAll because products are only ever
// appended.
ProductInfo* FloorInfo::GetProduct() {
    for (const auto& product : productList) {
        if (!product->inUse) return product.get();
    }
    const int index = static_cast<int>(productList.size());
    return productList.emplace_back(std::make_unique<ProductInfo>(*this, index)).get();
}

ProductInfo* FloorInfo::GetProductWithID(int index) {
    return index >= 0 && index < std::ssize(productList) ? productList[index].get() : nullptr;
}

void FloorInfo::AddCoin(bool isBigProduct) {
    const double amount = isBigProduct ? gain * bigProductMul : gain;
    // Bought boosts apply here rather than in the factory, which also receives offline income, boosted already.
    const float boost = BoostMgr::Instance().totalMul;
    // A total boost of 0 counts as no boost, so it cannot wipe out the payment.
    factoryInfo->AddCoin(boost > 0 ? amount * boost : amount);
    if (factoryInfo->IsCurFactor()) Send::SendMsg(SendType::FloorEarn, FloorID(), amount);
}

// A tap while every slot is busy does nothing. The slot reports back through AccStepChange when it
// starts and when it wears off.
void FloorInfo::Acc() {
    const auto idle = std::ranges::find(accList, false, &ProduceAcc::inUse);
    if (idle != accList.end()) idle->Use();
}

void FloorInfo::AccStepChange(int add) {
    accStep += add;
    // Runs from 1 with no slot busy to 2 with all of them busy; half the slots give 1.5.
    accSpeed = accMaxSpeed / FactoryMgr::accStepCount * static_cast<float>(accStep) + 1;
    factoryInfo->CheckSecondIncome();
    if (factoryInfo->IsCurFactor()) Send::SendMsg(SendType::FloorAccChange, FloorID());
}

float FloorInfo::GetMgrCardSkill(int cardID, ManagerCardSkill skill) const {
    return ManagerCardMgr::Instance().GetMgrCardEffect(cardID, skill);
}

// The old card is released before the new one is stored, since its ID is read from the same field.
void FloorInfo::AssignMgrCard(int mgrCardID, bool sendMsg) {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    if (MgrCardID() != 0) cards.Assign(MgrCardID(), 0, true);
    SetMgrCardID(mgrCardID);
    cards.Assign(mgrCardID, FloorID(), sendMsg);
}
