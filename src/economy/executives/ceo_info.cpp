/*
 * Keeps the saved level of one CEO and derives its price, lock state, skill values and display
 * texts from it and the table row. An upgrade is paid in diamonds through CurrencyMgr unless it is
 * free. The farm_build_enable setting switches the name and icon from the person to a building.
 */
#include "economy/executives/ceo_info.h"

#include "economy/currency_mgr.h"
#include "economy/tables/row_list.h"
#include "farm/model/farm_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr int costPerLevel = 2;

struct RoadLock {
    int index;
    int roadLv;
};
constexpr RoadLock roadLocks[] = {{100, 3}, {200, 6}, {300, 8}, {400, 9}};

}  // namespace

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(&row), skillList(GetRowList<RefCEOSkill>(row.Skills)) {
    ResetAll();
}

std::string CEOInfo::GetKey() const {
    return Format("CEOLv_{0}", refCEO->Index);
}

void CEOInfo::ResetAll() {
    m_lv.SetKey(GetKey(), 0, SaveRule::Count(maxLv, true));
}

int CEOInfo::GetRequiredRoadLv() const {
    for (const RoadLock& lock : roadLocks) {
        if (lock.index == refCEO->Index) return lock.roadLv;
    }
    // An index outside the table needs no road: 200 gives 6, while 201 gives 0.
    return 0;
}

bool CEOInfo::IsLock() const {
    // Once its level is above 0, a CEO is never locked again; the farm is asked only about the
    // others.
    if (Lv() > 0 || GetRequiredRoadLv() == 0) return false;
    const FarmInfo* farm = FarmMgr::Instance().GetFramInfo();
    return !farm || farm->CheckDecorationLv(FarmDecorationType::Road, GetRequiredRoadLv());
}

double CEOInfo::GetCost() const {
    return refCEO->Cost + costPerLevel * (Lv() - 1);
}

bool CEOInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

void CEOInfo::Upgrade(bool free) {
    if (!free) {
        if (!CanUpgrade()) return;
        // Charged before the level rises, because GetCost depends on the level.
        CurrencyMgr::Instance().AddDiamond(-GetCost());
    }
    SetLv(Lv() + 1);
    // Reports the level just reached, padded to three digits: 7 becomes 007.
    ZTAdMgr::TrackEvent(Format("FarmBuilding:{0}:{1:000}", refCEO->BuildingName, Lv()));
    Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill* refSkill) const {
    return refSkill->Add * static_cast<float>(Lv());
}

std::string CEOInfo::GetSkillValueText(const RefCEOSkill* refSkill) const {
    // Away time is shown as it is, other skills as percentages: an Add of 0.05 at level 3 reads
    // "+15".
    const float value = GetSkillAddition(refSkill) * (refSkill->CEOSkillType == CEOSkillType::AwayTime ? 1.f : 100.f);
    return (value >= 0 ? "+" : "") + NumberText(value);
}

std::string CEOInfo::GetName() const {
    return JsonMgr::Instance().jsonInfo.farm_build_enable ? refCEO->BuildingName : refCEO->Name;
}

std::string CEOInfo::GetCEOIcon() const {
    // Icon numbers run one ahead of BuildingID and have two digits, so ID 4 uses number 05.
    return JsonMgr::Instance().jsonInfo.farm_build_enable ? Format("iconBuiliding{0:00}", refCEO->BuildingID + 1)
                                                          : refCEO->Icon;
}
