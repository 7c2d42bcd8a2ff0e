/*
 * Decides whether a shop item may be had, delivers it and tracks its state. `TryUnLockItem` only
 * sends a message; `ShopMgr` answers it by checking `CanUnLock` and then calling `UnLock`. Time
 * warps and boosts take effect at once, while other goods are kept as a saved flag.
 */
#include "economy/shop/shop_item_info.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/shop/task_mgr.h"
#include "framework/core/send.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/msg_tip_window.h"

// Each item saves its flag under its own key, so ItemId 7 uses "UnLockItemId7". Changing an ItemId
// loses the flag.
ShopItemInfo::ShopItemInfo(const RefShop& row) : refShop(&row), m_unlock(Format("UnLockItemId{0}", row.ItemId), false) {
    RefreshState();
}

void ShopItemInfo::RefreshState() {
    itemState = m_unlock.Value() ? ShopItemState::CanUse : ShopItemState::Lock;
    // Tested last, so that the item in use shows as InUse whatever its flag says.
    if (ShopMgr::Instance().UseItemId() == refShop->ItemId) itemState = ShopItemState::InUse;
}

// `Param` is read by the unlock type: an amount of gold or diamonds, or a task id.
bool ShopItemInfo::CanUnLock() const {
    switch (refShop->UnLockType) {
        case UnLockType::None: return true;
        case UnLockType::Gold: return CurrencyMgr::Instance().Gold() >= refShop->Param;
        case UnLockType::Task: return TaskMgr::Instance().TaskHasComplete(refShop->Param);
        case UnLockType::Diamond: return CurrencyMgr::Instance().Diamond() >= refShop->Param;
    }
    Log::Error("not define type:{}", EnumName(refShop->UnLockType));
    return false;
}

void ShopItemInfo::UnLock() {
    if (refShop->UnLockType == UnLockType::Diamond) CurrencyMgr::Instance().AddDiamond(-refShop->Param);

    if (refShop->ItemType == ItemType::TimeWarp) {
        SoundMgr::PlaySound("cost");
        // With a `secondIncome` of 50 and a `Value` of 3600 this pays 180,000 coins.
        const double coins = FactoryMgr::Instance().secondIncome * refShop->Value;
        CurrencyMgr::Instance().AddCoin(coins);
        MsgTipWindow::Instance().ShowTip("Get {0} Cash!", AcNumMgr::ACNum(coins, false, 3));
    } else if (refShop->ItemType == ItemType::Boost) {
        SoundMgr::PlaySound("up");
        BoostMgr::Instance().AddBoost(refShop->Value, true, true);
        MsgTipWindow::Instance().ShowTip("Get {0} Boost!", refShop->Desc);
    } else {
        m_unlock.SetValue(true);
        RefreshState();
    }
    // For a time warp or boost the state sent is the one from before, since neither touches the
    // flag.
    Send::SendMsg<SendType::UnLockItemSuccess>(itemState);
}

void ShopItemInfo::TryUnLockItem() const {
    Send::SendMsg<SendType::TryUnLockItem>(refShop->ItemId);
}
