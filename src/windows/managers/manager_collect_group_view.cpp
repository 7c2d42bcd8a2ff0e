/*
 * Gives each card of a rarity a cell in the loop list and fills the views that the list hands out.
 * Refresh fits the cells to the cards, and a cell's position is what ties it to its card.
 */
#include "windows/managers/manager_collect_group_view.h"

#include "economy/cards/manager_card_mgr.h"
#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/util.h"
#include "framework/widgets/zt_ui_loop_list.h"
#include "windows/managers/manager_collect_view.h"

ManagerCollectGroupView::ManagerCollectGroupView(Node& group, ManagerCardRarity cardRarity)
    : rarity(cardRarity), mgrCardViewPrefab(group.At("managers/managerCard")) {
    Util::SetText(group.Get<Label>("titleBg/title"), EnumName(rarity));
    group.Get<Image>("titleBg").color = ManagerCardMgr::GetRarityColor(rarity);
    mgrCardViewPrefab->SetActive(false);
    // The clone comes from a hidden template.
    group.SetActive(true);
}

void ManagerCollectGroupView::Refresh(ZTUILoopList& loopList) {
    list = ManagerCardMgr::Instance().GetRarityList(rarity, true);
    while (cellList.size() < list.size()) cellList.emplace_back(loopList.AddCell(*mgrCardViewPrefab));
    // Cells are kept for reuse: with five cells and three cards, the last two are hidden.
    for (std::size_t i = 0; i < cellList.size(); ++i) cellList[i]->SetActive(i < list.size());
}

void ManagerCollectGroupView::RefreshCellData(const Node& cell, Node& view) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (cellList[i].Ptr() == &cell) view.GetOrAdd<ManagerCollectView>().SetData(list[i]);
    }
}
