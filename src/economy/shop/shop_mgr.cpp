/*
 * Owns the shop's goods, delivers them when messages ask for it, and times the free gift. The
 * gift's whole state is one saved time stamp: 0 means ready, anything from 1 up means that the
 * wait is running. `OnUpdate` watches that wait and sets the stamp back to 0 when it ends. `Init`
 * has to come before the other calls, and `Clear` ends the listening that it starts.
 */
#include "economy/shop/shop_mgr.h"

#include <algorithm>
#include <cmath>

#include "framework/core/send.h"
#include "framework/time/time_mgr.h"
#include "framework/tools/tool_mgr.h"

namespace {

constexpr const char* freeGiftKey = "SHOP_FREE_GIFT_LAST_TIME";
constexpr const char* useItemKey = "UseItemID";
// 10 minutes make 600 seconds.
constexpr double coolDownSeconds = ShopMgr::LimitMinute * 60;

}  // namespace

void ShopMgr::Init() {
    // The key comes before the items are built, because their constructor asks `UseItemId` for
    // their state.
    m_useItemId.SetKey(useItemKey, 0);
    itemInfoDic.clear();
    for (const auto& [id, row] : RefShop::cacheMap)
        itemInfoDic[row.ItemType].push_back(std::make_unique<ShopItemInfo>(row));
    m_freeGiftLastTime.SetKey(freeGiftKey, 0);
    Listen<SendType::TryUnLockItem>(&ShopMgr::TryUnLockItem);
    Listen<SendType::TaskComplete>(&ShopMgr::TaskComplete);
}

void ShopMgr::Clear() {
    StopListening();
}

void ShopMgr::OnUpdate() {
    if (CanFreeGift()) return;
    curTime += Clock::Delta();
    // Frame times add up until a second has passed, so the saved stamp is not compared with the
    // clock on each frame.
    if (curTime < checkTime) return;
    curTime = 0;
    CheckCoolDownTime();
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType itemType) const {
    std::vector<ShopItemInfo*> result;
    if (const auto* items = itemInfoDic.Find(itemType)) {
        for (const auto& item : *items) result.push_back(item.get());
    }
    return result;
}

void ShopMgr::SetUseItemId(int itemId) {
    m_useItemId.SetValue(itemId);
    Send::SendMsg<SendType::UseItemChange>(itemId);
}

void ShopMgr::GetFreeGift() {
    SetFreeGiftLastTime(TimeMgr::GetTimeStamp(true));
    Send::SendMsg<SendType::RefreshShopFreeGift>();
}

double ShopMgr::GetSecondsLeft() const {
    // Taken at 1000 and asked at 1200, this gives 1000 + 600 - 1200 = 400. It goes negative once
    // the wait is over.
    return static_cast<double>(FreeGiftLastTime()) + coolDownSeconds - Clock::Now();
}

std::string ShopMgr::GetFreeGiftTimeStr() const {
    // Rounding up keeps the text from showing zero while a fraction of a second is left.
    return ToolMgr::GetTimeDesc(std::clamp(std::ceil(GetSecondsLeft()), 0.0, coolDownSeconds), true);
}

void ShopMgr::CheckCoolDownTime() {
    // A gift taken after now means that the clock was set back: the wait starts again now, or it would last as long.
    const int64_t now = TimeMgr::GetTimeStamp(true);
    if (FreeGiftLastTime() > now) SetFreeGiftLastTime(now);
    if (GetSecondsLeft() > 0) return;
    SetFreeGiftLastTime(0);
    Send::SendMsg<SendType::RefreshShopFreeGift>();
}

void ShopMgr::TryUnLockItem(int itemId) {
    const RefShop* row = RefShop::GetRef(itemId);
    const std::vector<ShopItemInfo*> items = row ? GetTypeList(row->ItemType) : std::vector<ShopItemInfo*>();
    // Items are matched by the address of their table row. An unknown id has no row and an empty
    // list, so it ends in the error below.
    const auto found = std::ranges::find(items, row, &ShopItemInfo::refShop);
    if (found == items.end()) {
        Log::Error("iteminfo is null:{}", itemId);
    } else if (!(*found)->CanUnLock()) {
        Log::Info("Condition is Fail:{}", itemId);
    } else {
        (*found)->UnLock();
    }
}

void ShopMgr::TaskComplete(int taskId) {
    for (const auto& [type, items] : itemInfoDic) {
        for (const auto& item : items) {
            // Several items may wait for one task, so the search goes on after a match.
            if (item->refShop->UnLockType == UnLockType::Task && item->refShop->Param == taskId) item->UnLock();
        }
    }
}
