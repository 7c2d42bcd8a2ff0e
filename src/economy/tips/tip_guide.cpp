/*
 * Lets the tips rest and, every 120 seconds, offers one that is both rested and fitting. Rests and
 * the shared timer stand still while the group is full.
 */
#include "economy/tips/tip_guide.h"

#include "engine/core/random.h"
#include "framework/prelude.h"

void TipGuide::InitDic() {
    for (const auto& [index, row] : RefTipGuide::cacheMap)
        infoList.push_back(std::make_unique<TipGuideInfo>(*this, row));
}

void TipGuide::m_Update() {
    if (IsFull()) return;
    for (const auto& tip : infoList) tip->m_Update();
    curRandomTime += Clock::Delta();
    if (curRandomTime < randomTime) return;
    // Cleared before the draw, so a draw that finds nothing fitting also waits the whole time
    // again.
    curRandomTime = 0;
    RandomTip();
}

void TipGuide::RandomTip() {
    std::vector<TipInfo*> fitting;
    for (const auto& tip : infoList) {
        if (tip->canUse && static_cast<const TipGuideInfo&>(*tip).CheckCanUse()) fitting.push_back(tip.get());
    }
    // TipGuideInfo::Use calls Show itself, so a Show here would count the bubble twice.
    if (!fitting.empty()) fitting[Random::Range(0, static_cast<int>(fitting.size()))]->Use();
}

void TipGuide::Reborn() {
    TipGroup::Reborn();
    curRandomTime = 0;
}
