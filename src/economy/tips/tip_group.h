#pragma once

#include <memory>
#include <vector>

#include "economy/tips/tip_info.h"

/// One source of tips, with its own timer and its own limit of bubbles out at once.
class TipGroup {
public:
    virtual ~TipGroup() = default;

    virtual void Init() { InitDic(); }
    virtual void InitDic() = 0;
    virtual void m_Update() = 0;
    virtual void RandomTip();
    virtual void ChangeShowCount(int count) { curShowCount += count; }
    virtual void Reborn();

    /// Counts a tip as out and announces it.
    void Show(TipInfo* tip);
    bool IsFull() const { return curShowCount >= maxShowCount; }

    std::vector<std::unique_ptr<TipInfo>> infoList;
    int curShowCount = 0;
    int maxShowCount = 2;
};
