#pragma once

#include "windows/shop/group_item_view.h"

/// A time warp for sale: a stretch of time, and the coins that it is worth at the present income.
class TimeWarpView : public GroupItemView {
public:
    using GroupItemView::GroupItemView;

private:
    static constexpr int flyingCoins = 20;

    void Refresh() override;
    void OnBought() override;
};
