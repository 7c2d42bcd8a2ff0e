/*
 * Keeps the saved stock of one boost item and turns items into boosted time, which BoostMgr passes
 * to the timer of the item's type.
 */
#include "economy/boosts/boost_info.h"

#include "economy/boosts/boost_mgr.h"
#include "framework/core/send.h"

BoostInfo::BoostInfo(const RefBoost& row)
    : refBoost(&row), index(row.Index), m_boostBackpack(GetKey(), 0, SaveRule::Count()) {}

std::string BoostInfo::GetKey() const {
    return Format("BoostBackpack_{0}", index);
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack.SetValue(value);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    // It is all or nothing: asking for 3 with 2 in stock takes none and adds no time.
    if (count > BoostBackpack()) {
        Log::Error("Not much boost_{}", index);
        return;
    }
    SetBoostBackpack(BoostBackpack() - count);
    BoostMgr::Instance().AddTime(refBoost->BoostType, int64_t{refBoost->Time} * count);
}
