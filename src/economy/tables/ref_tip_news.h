/*
 * Loads the headlines, keyed by Index, that TipNews wraps in TipNewsInfo objects and draws from at
 * random.
 */
#pragma once

#include "framework/data/ref_table.h"

/// A headline.
class RefTipNews : public RefTable<RefTipNews> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        RefBase::LoadByLine(cells, lineNumber);
        Index = GetInt("Index");
        Title = GetString("Title");
        Desc = GetString("Desc");
    }

    int Index = 0;
    std::string Title;
    std::string Desc;
};
