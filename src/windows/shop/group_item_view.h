#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

class ShopItemInfo;

/// One of the shop's goods; a tap on its button buys it.
class GroupItemView : public Tracked {
public:
    explicit GroupItemView(Node& row);
    virtual ~GroupItemView() = default;

    void SetData(ShopItemInfo& item);
    void Clear();

protected:
    /// Writes what the item gives.
    virtual void Refresh() = 0;
    virtual void OnBought() {}

    Handle<Node> go;
    Handle<Label> txtTitle, txtMul;
    ShopItemInfo* info = nullptr;

private:
    void OnClick();

    Handle<Image> imgIcon;
    Handle<Label> txtCost;
};
