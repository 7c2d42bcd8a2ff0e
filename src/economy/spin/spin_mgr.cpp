/*
 * Draws wheel segments and surge multipliers by weight, and counts spins towards a manager card.
 * `Init` loads the segments and the saved count.
 */
#include "economy/spin/spin_mgr.h"

#include "economy/cards/manager_card_mgr.h"
#include "economy/weighted_pick.h"

namespace {

constexpr const char* spinCountKey = "SpinCount";

}  // namespace

void SpinMgr::Init() {
    m_spinCount.SetKey(spinCountKey, 0, SaveRule::Count());
    for (const auto& [index, row] : RefSpin::cacheMap) infoList.push_back(std::make_unique<SpinInfo>(row));
}

int SpinMgr::GetSpinIndex() {
    if (ManagerCardMgr::IsEnable()) SetSpinCount(SpinCount() + 1);
    // With no segments there is nothing to draw from, and `GetSpinInfo` then returns null for this
    // 0.
    if (infoList.empty()) return 0;
    return PickByWeight(infoList, [](const auto& segment) { return segment->refSpin->Probability; })->refSpin->Index;
}

SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const auto& segment : infoList) {
        if (segment->refSpin->Index == index) return segment.get();
    }
    return nullptr;
}

float SpinMgr::GetSurgeSpinMul() const {
    return PickByWeight(surgeProbDic, [](const auto& entry) { return entry.second; }).first;
}

bool SpinMgr::CheckSpinCount() {
    // The count reaches 5 on the fifth spin. While cards are disabled it is left as it stands.
    if (!ManagerCardMgr::IsEnable() || SpinCount() < canGetMgrCardSpinCount) return false;
    SetSpinCount(0);
    return true;
}
