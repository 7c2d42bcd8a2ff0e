#pragma once

#include "economy/tips/tip_gift_info.h"
#include "economy/tips/tip_group.h"

/// Sends out cash gifts and golden products, each on a timer of its own.
class TipGift : public TipGroup {
public:
    void InitDic() override;
    void m_Update() override;
    void RandomTip() override;
    void ChangeShowCount(int count) override;
    void Reborn() override;
    void RandomGold();

    float curTime = 0;
    float giftTime = 0;
    float curGoldTime = 0;
    float goldTime = 0;
    bool firstGift = true;

private:
    static constexpr float baseGiftTime = 120;
    static constexpr float baseGoldTime = 180;

    TipInfo* FindGift(TipGiftType type) const;
};
