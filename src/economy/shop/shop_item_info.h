#pragma once

#include "economy/tables/ref_shop.h"
#include "framework/save/zt_values.h"

enum class ShopItemState { InUse, CanUse, Lock };

/// One of the shop's goods: a time warp or a boost, which can be bought again and again.
class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop& row);

    bool CanUnLock() const;
    /// Takes the price and delivers. It does not check the balance.
    void UnLock();
    /// Asks the shop to deliver the item if its condition holds.
    void TryUnLockItem() const;
    void RefreshState();

    const RefShop* refShop;
    ShopItemState itemState = ShopItemState::Lock;

private:
    ZTBool m_unlock;
};
