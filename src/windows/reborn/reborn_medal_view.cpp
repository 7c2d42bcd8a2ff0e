/*
 * Binds the children of a node as medal slots and numbers them page by page.
 */
#include "windows/reborn/reborn_medal_view.h"

#include "engine/ui/label.h"

RebornMedalView::RebornMedalView(const Node& go) : imgUnActive(go.At("unactive")), txtLv(go.Get<Label>("Text")) {}

std::vector<RebornMedalView> RebornMedalView::BindRow(const Node& row) {
    std::vector<RebornMedalView> views;
    for (const Handle<Node>& slot : row.Children()) views.emplace_back(*slot);
    return views;
}

void RebornMedalView::ShowRow(std::vector<RebornMedalView>& row, int count) {
    // An empty row would make the division below divide by zero.
    if (row.empty()) return;
    const int slots = static_cast<int>(row.size());
    // With five slots, a count of 5 starts at 1 and fills the page, while 6 starts a new page at
    // 6. A count of 0 starts at 1, above the count, so no medal is lit.
    int num = std::max(count - 1, 0) / slots * slots + 1;
    for (RebornMedalView& medal : row) {
        if (num <= count) {
            medal.SetData(num++);
        } else {
            medal.ClearData();
        }
    }
}

void RebornMedalView::SetData(int num) {
    txtLv->SetText(NumberText(num));
    imgUnActive->SetActive(false);
}

void RebornMedalView::ClearData() {
    imgUnActive->SetActive(true);
}
