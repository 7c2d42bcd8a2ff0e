/*
 * Loads the rows of advice that TipGuide wraps in TipGuideInfo objects as it starts.
 */
#pragma once

#include "framework/data/ref_table.h"

// Upgrade, Research, Achievement and Farm carry a condition in TipGuideInfo::CheckCanUse; the
// other kinds pass it at any time.
enum class TipGuideType { Upgrade, Research, Achievement, Mission, Farm, Shop, GoldItem, Spin };

enum class TipGuildShowType { Sigle, Random };

/// A bubble of advice.
class RefTipGuide : public RefTable<RefTipGuide> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
        IconStr = GetString("IconStr");
        Desc = GetString("Desc");
        TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
        Time = GetFloat("Time");
    }

    int Index = 0;
    ::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string Desc;
    ::TipGuildShowType TipGuildShowType{};
    // Also the wait before the first showing. It must be above 0, because the tip becomes usable
    // only when the countdown crosses 0.
    float Time = 0;  // seconds of rest between showings
};
