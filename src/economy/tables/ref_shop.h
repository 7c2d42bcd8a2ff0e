#pragma once

#include "framework/data/ref_table.h"

/// What makes an item available.
enum class UnLockType { None, Gold, Task, Diamond };

enum class ItemType { TimeWarp, Boost };

/// One of the shop's goods.
class RefShop : public RefTable<RefShop> {
public:
    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        ItemId = GetInt("ItemId");
        UnLockType = GetEnum<::UnLockType>("UnLockType");
        ItemType = GetEnum<::ItemType>("ItemType");
        Param = GetInt("Param");
        Value = GetInt("Value");
        Desc = GetString("Desc");
        Icon = GetString("Icon");
    }

    int ItemId = 0;
    ::UnLockType UnLockType{};
    ::ItemType ItemType{};
    int Param = 0;  // the diamond price, gold threshold or task id
    int Value = 0;  // seconds of income, or a RefBoost index
    std::string Desc;
    std::string Icon;
};
