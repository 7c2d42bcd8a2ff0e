/*
 * Holds the saved coin and diamond balances and announces their changes. AddCoin and AddDiamond go
 * through the setters, which send messages only in the play modes that show the balance.
 */
#include "economy/currency_mgr.h"

#include "economy/tables/ref_mission.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"

namespace {

/// The play modes in which the top bar is on screen.
bool ShowsTopBar(BattleState state) {
    return state == BattleState::Game || state == BattleState::GoldEggFactory || state == BattleState::EggShot;
}

}  // namespace

void CurrencyMgr::Init() {
    InitData();
    Listen<SendType::RebornMsg>(&CurrencyMgr::RebornMsg);
}

void CurrencyMgr::InitData() {
    m_gold.SetKey(GOLD, "0", SaveRule::Amount(true));
    m_diamond.SetKey(DIAMOND_KEY, "0", SaveRule::Amount(true));
}

void CurrencyMgr::ResetAll() {
    InitData();
}

void CurrencyMgr::Clear() {
    StopListening();
}

void CurrencyMgr::SetGold(double value) {
    // Taken before the new value is stored, or the change would come out wrong.
    const double change = value - Gold();
    m_gold.SetValue(value);
    // From 10 coins, adding 2.5 writes 12.5 but keeps 12 in memory; listeners get a change of 2.5
    // and a balance of 12.
    m_gold.Hold(RoundToEven(value));
    if (ShowsTopBar(BattleMgr::Instance().state)) Send::SendMsg<SendType::GoldChange>(change, Gold());
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond.SetValue(RoundToEven(value));
    const BattleState state = BattleMgr::Instance().state;
    if (ShowsTopBar(state) || state == BattleState::EggMatch) Send::SendMsg<SendType::DiamondChange>();
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(Gold() + value);
    if (value > 0) Send::SendMsg<SendType::MissionValueAdd>(MissionType::Earn, value, 0);
    if (value < 0) Send::SendMsg<SendType::MissionValueAdd>(MissionType::Spend, -value, 0);
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(Diamond() + value);
}

void CurrencyMgr::RebornMsg() {
    // Bypasses AddCoin, so the lost coins do not count as spent in missions.
    SetGold(0);
}
