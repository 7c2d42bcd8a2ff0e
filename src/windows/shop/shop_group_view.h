#pragma once

#include "economy/tables/ref_shop.h"
#include "windows/shop/group_item_view.h"

/// One page of the shop, with a row for each of the goods of its kind.
class ShopGroupView : public Component {
public:
    void OnCreate() override;
    void RefreshList();

protected:
    explicit ShopGroupView(ItemType type) : itemType(type) {}
    virtual std::unique_ptr<GroupItemView> MakeView(Node& row) const = 0;

private:
    ItemType itemType;
    Handle<Node> itemTemplate;
    std::vector<std::unique_ptr<GroupItemView>> viewList;
};

/// The page of one kind of goods, whose rows are `View`s.
template <ItemType type, class View>
class ShopGroup : public ShopGroupView {
public:
    ShopGroup() : ShopGroupView(type) {}

private:
    std::unique_ptr<GroupItemView> MakeView(Node& row) const override { return std::make_unique<View>(row); }
};
