/*
 * Holds one CEOInfo for each row of the table, charges diamonds for hires and sums skill additions
 * by type. HireCEO takes a chosen executive at its building's price, while RandomHire picks one at
 * a price set by the saved hire count. Both finish with CEOInfo::Upgrade, and a CEOUpgrade message
 * rebuilds the sums. The hire count must be read before CheckCEOCount uses it.
 */
#include "economy/executives/ceo_mgr.h"

#include <algorithm>

#include "economy/currency_mgr.h"
#include "economy/weighted_pick.h"
#include "framework/core/send.h"

namespace {

constexpr const char* hireCountKey = "HireCEOCount";
constexpr int hireCostStep = 20;  // diamonds

}  // namespace

void CEOMgr::Init() {
    ReadHireCount();
    for (const auto& [index, row] : RefCEO::cacheMap) infoList.push_back(std::make_unique<CEOInfo>(row));
    // Hires made here come before the listener is connected, so the RefreshAddition below is what
    // counts them.
    CheckCEOCount();
    RefreshAddition();
    Listen<SendType::CEOUpgrade>(&CEOMgr::RefreshAddition);
}

void CEOMgr::ResetAll() {
    ReadHireCount();
    for (const auto& ceo : infoList) ceo->ResetAll();
    RefreshAddition();
}

void CEOMgr::ReadHireCount() {
    m_hireCount.SetKey(hireCountKey, 0, SaveRule::Count(SaveRule::anyCount, true));
}

void CEOMgr::Clear() {
    StopListening();
}

CEOInfo* CEOMgr::GetInfo(int index) const {
    for (const auto& ceo : infoList) {
        if (ceo->refCEO->Index == index) return ceo.get();
    }
    return nullptr;
}

bool CEOMgr::HasCEOLock() const {
    return std::ranges::any_of(infoList, [](const auto& ceo) { return ceo->Lv() < 1; });
}

bool CEOMgr::CanUnlockOrUpgrade() const {
    return std::ranges::any_of(infoList, [this](const auto& ceo) {
        if (ceo->Lv() >= 1) return !ceo->IsMax() && ceo->CanUpgrade();
        return CanHire(ceo->refCEO->BuildingID) && !ceo->IsLock();
    });
}

void CEOMgr::RefreshAddition() {
    additionDic.clear();
    for (const auto& ceo : infoList) {
        for (const RefCEOSkill* skill : ceo->skillList)
            additionDic[skill->CEOSkillType] += ceo->GetSkillAddition(skill);
    }
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    const float* sum = additionDic.Find(type);
    return sum ? *sum : 0;
}

// A hire for building 3 costs 60; a random hire costs 0 at first and 80 once four are counted.
double CEOMgr::GetHireCost(int buidingID) const {
    return double{hireCostStep} * (buidingID == 0 ? HireCount() : buidingID);
}

bool CEOMgr::CanHire(int buidingID) const {
    return CurrencyMgr::Instance().Diamond() >= GetHireCost(buidingID);
}

void CEOMgr::HireCEO(CEOInfo* ceoInfo) {
    if (!ceoInfo) return;
    CurrencyMgr::Instance().AddDiamond(-GetHireCost(ceoInfo->refCEO->BuildingID));
    ceoInfo->Upgrade(true);
}

void CEOMgr::RandomHire(bool fix) {
    if (!fix && !CanHire()) return;
    std::vector<CEOInfo*> candidates;
    for (const auto& ceo : infoList) {
        if (ceo->Lv() <= 0) candidates.push_back(ceo.get());
    }
    if (candidates.empty()) return;

    if (!fix) {
        CurrencyMgr::Instance().AddDiamond(-GetHireCost());
        // Raised after paying, because the price is read from this count: at 2 the player pays 40,
        // and the next hire costs 60.
        SetHireCount(HireCount() + 1);
    }
    const auto weight = [](const CEOInfo* ceo) { return ceo->refCEO->Probability; };
    // The first counted hire is not drawn by weight but takes the first unhired executive in list
    // order.
    CEOInfo* hired = HireCount() == 1 ? candidates.front() : PickByWeight(candidates, weight);
    hired->Upgrade(true);
}

void CEOMgr::CheckCEOCount() {
    const auto hired = std::ranges::count_if(infoList, [](const auto& ceo) { return ceo->Lv() > 0; });
    // With 3 counted and 1 in office, two are made up. A negative difference makes none, and
    // HasCEOLock ends the loop when nobody is left to hire.
    for (auto missing = HireCount() - hired; missing > 0 && HasCEOLock(); --missing) RandomHire(true);
}
