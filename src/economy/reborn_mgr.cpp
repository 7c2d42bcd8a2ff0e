/*
 * Moves the player up a table of reborn rows, one row at a time. The saved count picks the current
 * row, which sets the income multiplier, and the next one, whose target floor sets the price.
 * Reborn takes the price, raises the count, pays the new row's reward and then passes the reset on
 * to cards, research and factories. Without a table both rows stay null, so no reborn is possible
 * and the profit is 1.
 */
#include "economy/reborn_mgr.h"

#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "factory_scene/factory_ctrl.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr const char* countKey = "RebornCount";
constexpr const char* guideKey = "RebornGuide";
constexpr int lastWorldWithoutReborn = 101;
constexpr double priceMul = 2;  // of the target floor's unlock price
constexpr int firstGuideFloor = 51;
constexpr int reminderGuideFloor = 59;

}  // namespace

void RebornMgr::Init() {
    if (!JsonMgr::Instance().jsonInfo.reborn_enable) return;
    // The saved count must outlast a run without the table, so only a table limits it.
    const int rows = static_cast<int>(RefReborn::cacheMap.size());
    // With ten rows the limit is 9, the index of the last one.
    m_rebornCount.SetKey(countKey, 0, rows == 0 ? SaveRule::Cloud() : SaveRule::Count(rows - 1, true));
    m_guideID.SetKey(guideKey, guideNone);
    if (rows == 0) return;
    SetRebornCount(RebornCount());  // stored again as it is read
    RefreshRef();
}

void RebornMgr::RefreshRef() {
    curRefReborn = RefReborn::GetRef(RebornCount());
    const bool hasNext = RebornCount() + 1 < static_cast<int>(RefReborn::cacheMap.size());
    nextRefReborn = hasNext ? RefReborn::GetRef(RebornCount() + 1) : nullptr;
    CountRebornCost();
}

void RebornMgr::CountRebornCost() {
    // The cost stays 0 at the top of the ladder or when either floor has no row, and CanReborn
    // refuses a cost of 0.
    rebornCost = 0;
    if (!nextRefReborn) return;
    const RefFloor* floor = RefFloor::GetRef(nextRefReborn->TargetFloor);
    const RefFloor* previous = floor ? RefFloor::GetRef(floor->FloorID - 1) : nullptr;
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the target floor, then the one below it.
    if (previous) rebornCost = priceMul * FactoryMgr::GetFloorUnlockCost(floor, previous, 0);
}

bool RebornMgr::IsEnable() {
    return JsonMgr::Instance().jsonInfo.reborn_enable && WorldMgr::Instance().CurWorldID() > lastWorldWithoutReborn;
}

bool RebornMgr::CanReborn() const {
    return nextRefReborn && rebornCost > 0 && CurrencyMgr::Instance().Gold() >= rebornCost;
}

void RebornMgr::Reborn(bool isGuide) {
    if (!CanReborn()) return;
    // The price is taken first, because RefreshRef replaces rebornCost with that of the next step.
    CurrencyMgr::Instance().AddCoin(-rebornCost);
    SetRebornCount(RebornCount() + 1);
    RefreshRef();
    // This is the row just reached: the first reborn pays the reward of row 1.
    if (curRefReborn) CurrencyMgr::Instance().AddDiamond(curRefReborn->Reward);
    SendRebornMsg();

    ZTAdMgr::TrackEvent(Format("Reborn:{0}", RebornCount()));
    if (isGuide) ZTAdMgr::TrackEvent("RebornWithGuide");
}

void RebornMgr::SendRebornMsg() {
    // The managers are reset before the messages go out, as listeners may read them:
    // FeaturesLimitMgr checks floor levels on WorldChange.
    ManagerCardMgr::Instance().Reborn();
    UpgradeMgr::Instance().Reborn();
    FactoryMgr::Instance().Reborn();
    FactoryCtrl::Instance().ResetAll();
    Send::SendMsg<SendType::WorldChange>(WorldMgr::Instance().CurWorldID());
    Send::SendMsg<SendType::RebornMsg>();
}

void RebornMgr::CheckCanReborn(int floorID, int /*lv*/) {
    if (!IsEnable()) return;
    // Floor 59 clears the guide's state, even a followed one, so a player without a reborn is
    // shown it again.
    if (floorID == reminderGuideFloor) SetGuideID(guideNone);
    if (RebornCount() > 0 || GuideID() != guideNone) return;
    if (floorID != firstGuideFloor && floorID != reminderGuideFloor) return;
    SetGuideID(guideShown);
    Send::SendMsg<SendType::ShowRebornGuide>();
    ZTAdMgr::TrackEvent("ShowRebornGuide");
}

float RebornMgr::GetRebornProfit() const {
    return curRefReborn ? curRefReborn->Profit : 1;
}

float RebornMgr::GetTargetFloorProfit(int targetFloor) const {
    float profit = 1;
    for (const auto& [index, row] : RefReborn::cacheMap) {
        // Rows must come in rising order of TargetFloor. With targets 50 and 100, floor 70 takes
        // the first row's profit, and floor 40 keeps 1.
        if (row.TargetFloor > targetFloor) break;
        profit = row.Profit;
    }
    return profit;
}
