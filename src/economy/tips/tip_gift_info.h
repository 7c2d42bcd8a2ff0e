#pragma once

#include "economy/tables/ref_tip_gift.h"
#include "economy/tips/tip_info.h"

class TipGift;

/// A bubble that pays coins: a cash gift, or a golden product to sell.
class TipGiftInfo : public TipInfo {
public:
    TipGiftInfo(TipGift& group, const RefTipGift& row) : TipInfo(TipType::Gift), tipGift(&group), refTipGift(&row) {}

    /// The same gift can be out twice, so using it changes nothing.
    void Use() override {}
    void Recycle() override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    /// Draws a new amount with each call.
    double GetRewardCount() const;

    TipGift* tipGift;
    const RefTipGift* refTipGift;
};
