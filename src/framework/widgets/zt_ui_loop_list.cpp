/*
 * Lets a long list of bare cells share a few children, cloned from one template. `Init` comes
 * first, as the other calls need its scroll view; then `InitMsg` takes the action that fills a
 * child, and `RefreshList(true)` follows once cells are added. Scrolling runs
 * `RefreshList(false)`, which moves children from cells that left the view to those entering it.
 */
#include "framework/widgets/zt_ui_loop_list.h"

#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

void ZTUILoopList::Load(const Element& element) {
    element.Read("childTemplate", childTemplatePath);
    element.Read("offsetRange", offsetRange);
}

void ZTUILoopList::Init() {
    scrollRect = Get<ScrollView>();
    srSize = node().Size();
    if (!childTemplatePath.empty()) childTemplate = At(childTemplatePath);
}

void ZTUILoopList::InitMsg(UpdateAction action) {
    updateAction = std::move(action);
    // Removed first, so that calling this twice does not make `OnScroll` run twice for each
    // change.
    scrollRect->onValueChanged.RemoveAll(this);
    scrollRect->onValueChanged.Add(this, &ZTUILoopList::OnScroll);
}

void ZTUILoopList::ClearMsg() {
    scrollRect->onValueChanged.RemoveAll(this);
    dragAction = nullptr;
}

Node& ZTUILoopList::AddCell(const Node& cellTemplate) {
    Node& cell = cellTemplate.Parent()->AddChild("cell");
    cell.SetSize(cellTemplate.Size());
    SetCell(cell);
    return cell;
}

void ZTUILoopList::SetCell(Node& cell) {
    cellList.push_back({cell, nullptr});
}

void ZTUILoopList::RefreshList(bool refreshData) {
    if (refreshData) Interface::UpdateLayout();  // new cells have no place yet

    // Children are freed first, so that the cells coming into view take them over.
    for (ZTUILoopListCellView& view : cellList) {
        if (view.child && !IsInView(*view.cell)) std::exchange(view.child, nullptr)->SetActive(false);
    }
    // By index: an update may add cells, which can move the list.
    for (std::size_t i = 0; i < cellList.size(); ++i) {
        Node& cell = *cellList[i].cell;
        // A cell that has kept its child is filled again only when the data changed, so scrolling
        // updates just the cells coming into view.
        if (!IsInView(cell) || (cellList[i].child && !refreshData)) continue;
        if (!cellList[i].child) cellList[i].child = TakeChild(cell);
        if (updateAction) updateAction(cell, *cellList[i].child);
    }
}

void ZTUILoopList::OnScroll(Vec2 position) {
    if (dragAction) dragAction(position);
    RefreshList(false);
}

bool ZTUILoopList::IsInView(const Node& cell) const {
    // Summed along the way up, because world positions say nothing while the window is scaled to zero.
    float y = 0;
    for (const Node* step = &cell; step && step != &node(); step = step->Parent()) {
        y = step->LocalPosition().y + y * step->LocalScale().y;
    }
    // A cell at y -250 in content at y 100 with scale 1 gives y -150. With the top at 300 that is
    // 450 below it; for a height of 600 and an `offsetRange` of 50, anything between -50 and 650
    // counts as in view.
    const float belowTop = node().LocalRect().max.y - y;
    return belowTop - offsetRange < srSize.y && belowTop + offsetRange > 0;
}

Node& ZTUILoopList::TakeChild(Node& cell) {
    // An inactive child is a free one, which is how `RefreshList` hands it back; a new one is
    // cloned only when none is free.
    auto free = std::ranges::find_if(childList, [](const Handle<Node>& child) { return !child->ActiveSelf(); });
    if (free == childList.end()) free = childList.insert(free, Scene::Clone(*childTemplate, cell));
    Node& child = **free;
    child.SetParent(cell);
    child.SetLocalPosition(Vec3(0));
    child.SetActive(true);
    return child;
}
