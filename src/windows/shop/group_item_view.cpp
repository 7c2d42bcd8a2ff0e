/*
 * Runs a shop row from data to purchase. SetData stores the item, fills the shared icon and price,
 * and leaves the rest to the derived Refresh; a tap then acts on the stored item.
 */
#include "windows/shop/group_item_view.h"

#include "economy/shop/shop_item_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"
#include "framework/ui/msg_tip_window.h"
#include "windows/shop/shop_window.h"

GroupItemView::GroupItemView(Node& row) : go(row) {
    txtTitle = row.Get<Label>("BG/txtCount");
    imgIcon = row.Get<Image>("BG/bg/icon (1)");
    txtMul = row.Get<Label>("BG/bg/txtMul");
    txtCost = row.Get<Label>("BG/btnBuy/txtCount");
    Util::AddListener(row.Get<Button>("BG/btnBuy"), this, &GroupItemView::OnClick);
}

void GroupItemView::SetData(ShopItemInfo& item) {
    info = &item;
    Util::SetSprite(*imgIcon, item.refShop->Icon);
    txtCost->SetText(NumberText(item.refShop->Param));
    // Refresh must come after `info` is set, because the overrides read the item through it.
    Refresh();
    go->SetActive(true);
}

void GroupItemView::Clear() {
    go->SetActive(false);
}

void GroupItemView::OnClick() {
    if (!WindowMgr::IsOpen<ShopWindow>()) return;  // a row stays wired while the shop fades
    if (info->CanUnLock()) {
        info->UnLock();
        OnBought();
    } else if (info->refShop->UnLockType == UnLockType::Diamond) {
        MsgTipWindow::ShowTip("Not much diamonds");
    }
}
