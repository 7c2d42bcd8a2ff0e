/*
 * Keeps one piece of advice resting until its time is up, then leaves it usable until TipGuide
 * picks it. Use marks it as spent and shows it; Recycle starts the rest again; m_Update counts the
 * rest down. CheckCanUse is asked only at the draw, so a rested tip that does not fit stays ready
 * for a later one.
 */
#include "economy/tips/tip_guide_info.h"

#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tips/tip_guide.h"
#include "farm/model/farm_mgr.h"
#include "framework/config/json_mgr.h"

TipGuideInfo::TipGuideInfo(TipGuide& group, const RefTipGuide& row)
    : TipInfo(TipType::Guide), tipGuide(&group), refTipGuide(&row), curTime(row.Time) {
    // New advice starts out resting, not ready as the base class has it.
    canUse = false;
}

void TipGuideInfo::Use() {
    TipInfo::Use();
    tipGuide->Show(this);
}

// Leaves out the base call on purpose of the rest: canUse stays false until m_Update has counted
// curTime down.
void TipGuideInfo::Recycle() {
    curTime = refTipGuide->Time;
    tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::m_Update() {
    if (canUse || curTime <= 0) return;
    curTime -= Clock::Delta();
    if (curTime > 0) return;
    curTime = 0;
    canUse = true;
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int factoryID) const {
    return isBtnIcon ? TipInfo::GetIconStr(isBtnIcon, factoryID) : refTipGuide->IconStr;
}

bool TipGuideInfo::CheckCanUse() const {
    const JsonInfo& switches = JsonMgr::Instance().jsonInfo;
    switch (refTipGuide->TipGuideType) {
        case TipGuideType::Upgrade: {
            // There may be no current factory, and then the advice does not fit.
            const FactoryInfo* factory = FactoryMgr::Instance().GetCurInfo();
            return factory && factory->GetCanUpgradeCount() > 0;
        }
        case TipGuideType::Research:
            return switches.extra_upgrade_enable && UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
        case TipGuideType::Achievement: return switches.achievement_enable;
        case TipGuideType::Farm:
            return CEOMgr::Instance().CanUnlockOrUpgrade() || FarmMgr::Instance().CanUnlockOrUpgrade();
        default: return true;
    }
}
