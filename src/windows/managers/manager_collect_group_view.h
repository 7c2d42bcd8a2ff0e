#pragma once

#include <vector>

#include "economy/tables/ref_manager_card.h"
#include "framework/prelude.h"

class ZTUILoopList;

/// The cards of one rarity in the collection: a heading, and a loop list cell for each card.
class ManagerCollectGroupView {
public:
    ManagerCollectGroupView(Node& group, ManagerCardRarity cardRarity);

    void Refresh(ZTUILoopList& loopList);
    /// Nothing when the cell is another group's.
    void RefreshCellData(const Node& cell, Node& view) const;

private:
    ManagerCardRarity rarity;
    Handle<Node> mgrCardViewPrefab;
    std::vector<Handle<Node>> cellList;
    std::vector<int> list;
};
