#pragma once

#include "economy/tables/ref_tip_news.h"
#include "economy/tips/tip_info.h"

class TipNews;

/// A headline, shown at most once in a run.
class TipNewsInfo : public TipInfo {
public:
    TipNewsInfo(TipNews& group, const RefTipNews& row) : TipInfo(TipType::News), tipNews(&group), refTipNews(&row) {}

    void Recycle() override;
    std::string GetIconStr(bool /*isBtnIcon*/, int /*factoryID*/) const override { return "iconNews"; }

    TipNews* tipNews;
    const RefTipNews* refTipNews;
};
