/*
 * Draws a usable tip at random, counts it as out and announces it to listeners.
 */
#include "economy/tips/tip_group.h"

#include "engine/core/random.h"
#include "framework/core/send.h"

void TipGroup::RandomTip() {
    std::vector<TipInfo*> ready;
    for (const auto& tip : infoList) {
        if (tip->canUse) ready.push_back(tip.get());
    }
    if (ready.empty()) return;
    TipInfo* tip = ready[Random::Range(0, static_cast<int>(ready.size()))];
    tip->Use();
    Show(tip);
}

void TipGroup::Show(TipInfo* tip) {
    // Counted before the message, so a listener already sees the new count.
    ChangeShowCount(1);
    Send::SendMsg<SendType::ShowTip>(tip);
}

void TipGroup::Reborn() {
    for (const auto& tip : infoList) tip->Recycle();
    // Recycle also ran for tips that were not out and may have pushed the count below 0, so it is
    // set outright.
    curShowCount = 0;
}
