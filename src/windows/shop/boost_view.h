#pragma once

#include "windows/shop/group_item_view.h"

/// A boost for sale: its multiplier and how long it lasts.
class BoostView : public GroupItemView {
public:
    using GroupItemView::GroupItemView;

private:
    void Refresh() override;
};
