#include "economy/currency_mgr.h"

#include "economy/stored_values.h"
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
    m_gold = StoredValues::GetAmount(GOLD, true);
    m_diamond = StoredValues::GetAmount(DIAMOND_KEY, true);
}

void CurrencyMgr::ResetAll() {
    InitData();
}

void CurrencyMgr::Clear() {
    StopListening();
}

void CurrencyMgr::SetGold(double value) {
    const double change = value - m_gold;
    m_gold = RoundToEven(value);
    StoredValues::SetAmount(GOLD, value);
    if (ShowsTopBar(BattleMgr::Instance().state)) Send::SendMsg<SendType::GoldChange>(change, m_gold);
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = RoundToEven(value);
    StoredValues::SetAmount(DIAMOND_KEY, m_diamond);
    const BattleState state = BattleMgr::Instance().state;
    if (ShowsTopBar(state) || state == BattleState::EggMatch) Send::SendMsg<SendType::DiamondChange>();
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    if (value > 0) Send::SendMsg<SendType::MissionValueAdd>(MissionType::Earn, value, 0);
    if (value < 0) Send::SendMsg<SendType::MissionValueAdd>(MissionType::Spend, -value, 0);
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(m_diamond + value);
}

void CurrencyMgr::RebornMsg() {
    SetGold(0);
}
