#pragma once

#include "economy/tips/tip_gift.h"
#include "economy/tips/tip_guide.h"
#include "economy/tips/tip_news.h"
#include "framework/core/singleton.h"

/// Runs the three sources of tip bubbles. Nothing of them is saved.
class TipMgr : public Singleton<TipMgr> {
public:
    void Init();
    void Clear();
    void m_Update();
    bool CanShowNews() const { return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0; }

    TipGift tipGift;
    TipGuide tipGuide;
    TipNews tipNews;

private:
    void RebornMsg();
};
