#include "economy/boosts/boost_info.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/stored_values.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"

BoostInfo::BoostInfo(const RefBoost& row)
    : refBoost(&row), index(row.Index), m_boostBackpack(StoredValues::GetCount(GetKey())) {}

std::string BoostInfo::GetKey() const {
    return Format("BoostBackpack_{0}", index);
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(GetKey(), value);
    Send::SendMsg<SendType::BoostBackpackChange>();
}

void BoostInfo::Use(int count) {
    if (count > m_boostBackpack) {
        Log::Error("Not much boost_{}", index);
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    BoostMgr::Instance().AddTime(refBoost->BoostType, int64_t{refBoost->Time} * count);
}
