/*
 * Shows a list of goods through a pool of rows cloned from a hidden template. The pool grows when
 * needed and never shrinks.
 */
#include "windows/shop/shop_group_view.h"

#include "economy/shop/shop_mgr.h"
#include "engine/scene/scene.h"

void ShopGroupView::OnCreate() {
    itemTemplate = At("plane/item");
    itemTemplate->SetActive(false);
}

void ShopGroupView::RefreshList() {
    const std::vector<ShopItemInfo*> items = ShopMgr::Instance().GetTypeList(itemType);
    while (viewList.size() < items.size())
        viewList.push_back(MakeView(Scene::Clone(*itemTemplate, *itemTemplate->Parent())));
    for (std::size_t i = 0; i < items.size(); ++i) viewList[i]->SetData(*items[i]);
    // With five rows and three items, rows 3 and 4 are hidden and kept for reuse.
    for (std::size_t i = items.size(); i < viewList.size(); ++i) viewList[i]->Clear();
}
