/*
 * Advances one egg by time and reports its progress to the scene; the coins are paid on arrival
 * whether or not the scene is open.
 */
#include "minigames/gold_egg/gold_egg_product_info.h"

#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"
#include "framework/prelude.h"
#include "minigames/gold_egg/gold_egg_floor_info.h"

namespace GoldEggFactory {

void GoldEggProductInfo::Use() {
    inUse = true;
    gain = floorInfo.GetGain();
    SendMsg();
}

void GoldEggProductInfo::m_Update(float speedMul) {
    if (!inUse) return;
    curTime += Clock::Delta() * speedMul;
    // Sent before Reset, so the scene gets a last progress of 1 or more, such as 3.03 / 3 = 1.01,
    // and hands the coin over.
    SendMsg();
    if (curTime < GoldEggFloorInfo::productMoveTime) return;
    Reset();
    floorInfo.AddCoin();
}

void GoldEggProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

void GoldEggProductInfo::SendMsg() const {
    if (BattleMgr::Instance().state != BattleState::GoldEggFactory) return;
    Send::SendMsg<SendType::GEFProductProgress>(floorInfo.floorID, index, curTime / GoldEggFloorInfo::productMoveTime);
}

}  // namespace GoldEggFactory
