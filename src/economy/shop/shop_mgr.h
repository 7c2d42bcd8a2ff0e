#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/shop_item_info.h"
#include "engine/core/ordered_map.h"
#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"

/// The shop's goods, and the cool-down of its free gift.
class ShopMgr : public Singleton<ShopMgr> {
public:
    static constexpr int LimitMinute = 10;

    void Init();
    void Clear();
    void OnUpdate();

    std::vector<ShopItemInfo*> GetTypeList(ItemType itemType) const;
    int UseItemId() const { return m_useItemId.Value(); }
    void SetUseItemId(int itemId);

    bool CanFreeGift() const { return FreeGiftLastTime() < 1; }
    /// Starts the cool-down; the caller pays the gift.
    void GetFreeGift();
    std::string GetFreeGiftTimeStr() const;
    /// When the gift was last taken, in Unix seconds; 0 once the next is ready.
    int64_t FreeGiftLastTime() const { return m_freeGiftLastTime.Value(); }
    void SetFreeGiftLastTime(int64_t value) { m_freeGiftLastTime.SetValue(value); }

private:
    static constexpr float checkTime = 1;

    void CheckCoolDownTime();
    double GetSecondsLeft() const;
    void TryUnLockItem(int itemId);
    void TaskComplete(int taskId);

    OrderedMap<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>> itemInfoDic;
    ZTInt m_useItemId;
    ZTStamp m_freeGiftLastTime;
    float curTime = 0;
};
