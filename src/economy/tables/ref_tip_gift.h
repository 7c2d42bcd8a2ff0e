/*
 * Loads the gift rows, keyed by Index, that TipGift wraps in TipGiftInfo objects as it starts.
 */
#pragma once

#include "framework/data/ref_table.h"

// TipGift::FindGift takes the first row of the wanted kind, so a second row of that kind is not
// drawn.
enum class TipGiftType { None, Cash, GoldProduct };

/// A gift bubble.
class RefTipGift : public RefTable<RefTipGift> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
        Desc = GetString("Desc");
    }

    int Index = 0;
    ::TipGiftType TipGiftType{};
    std::string Desc;
};
