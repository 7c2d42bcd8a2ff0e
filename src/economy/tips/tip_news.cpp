/*
 * Counts 180 quiet seconds, then shows a random unused headline.
 */
#include "economy/tips/tip_news.h"

#include "economy/tips/tip_mgr.h"

void TipNews::Init() {
    TipGroup::Init();
    maxShowCount = 1;
}

void TipNews::InitDic() {
    for (const auto& [index, row] : RefTipNews::cacheMap) infoList.push_back(std::make_unique<TipNewsInfo>(*this, row));
}

void TipNews::m_Update() {
    // Other bubbles only pause the count: 100 seconds gathered before a gift are still there after
    // it.
    if (IsFull() || !TipMgr::Instance().CanShowNews()) return;
    curTime += Clock::Delta();
    if (curTime < spawnTime) return;
    curTime = 0;
    RandomTip();
}

void TipNews::Reborn() {
    TipGroup::Reborn();
    curTime = 0;
}
