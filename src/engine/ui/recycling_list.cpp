/*
 * Shows a long list with few nodes: cells that leave the view are hidden, numbered 0 and reused
 * for items that enter it. Before Init supplies the filler, SetCount only remembers the count.
 * Afterwards it sizes the content and refills the cells, while OnPlaced works out from the offset
 * which items are in view.
 */
#include "engine/ui/recycling_list.h"

#include "engine/scene/scene.h"

namespace engine {

void RecyclingList::Load(const Element& element) {
    ScrollView::Load(element);
    element.Read("cell", cellPath);
    element.Read("spacing", spacing);
    element.Read("padding", padding);
    // At least one, since row and column numbers come from dividing by it.
    columns = std::max(1, element.Get("columns", columns));
}

void RecyclingList::Init(Filler cellFiller, Node* givenTemplate) {
    const Handle<Node> shelf = Content();
    SetContent(shelf.Ptr());
    filler = std::move(cellFiller);
    cellTemplate = givenTemplate ? *givenTemplate : cellPath.empty() ? shelf->Child(0) : At(cellPath);
    cellTemplate->SetActive(false);

    shelf->SetAnchors({0, 1}, {1, 1});
    shelf->SetPivot({0.5f, 1});
    shelf->SetSizeDelta({0, 0});
    shelf->SetAnchoredPosition({0, 0});
    // A count that was set before Init takes effect here.
    SetCount(static_cast<std::size_t>(count));
}

void RecyclingList::SetCount(std::size_t itemCount) {
    count = static_cast<int>(itemCount);
    if (!filler) return;
    const int rows = (count + columns - 1) / columns;
    // Seven items in three columns make three rows; no spacing follows the last one.
    const float height = rows > 0 ? static_cast<float>(rows) * Pitch().y - spacing.y + padding.Total().y : 0;
    const bool shorter = height < Content()->Size().y;
    Content()->SetSizeDelta({0, height});
    Refill();
    // This clamps the offset to the new length but also stops any glide, so it is done only when
    // the list got shorter.
    if (shorter) SetOffset(Offset());
    OnPlaced();
}

void RecyclingList::Refill() {
    // A cell keeps its item, so that a finger resting on one of its buttons still presses the same thing.
    const std::vector<Cell> shown = cells;
    // Walking a copy keeps the loop valid if the filler changes the list's cells.
    for (const Cell& cell : shown) {
        if (cell.number > 0 && cell.number <= count) filler(cell.node, cell.number);
    }
}

void RecyclingList::ScrollToItem(int number) {
    if (filler) SetOffset({0, -CentreOf(number).y - node().Size().y / 2});
}

Node* RecyclingList::CellOf(int number) const {
    const auto cell = std::ranges::find(cells, number, &Cell::number);
    // Number 0 would match a spare cell, so it finds nothing.
    return number > 0 && cell != cells.end() ? cell->node.Ptr() : nullptr;
}

Vec2 RecyclingList::CentreOf(int number) const {
    // Counted from 0: with three columns, item 5 is in column 1 of row 1.
    const Vec2 place((number - 1) % columns, (number - 1) / columns);
    return {(place.x - static_cast<float>(columns - 1) / 2) * Pitch().x + (padding.left - padding.right) / 2,
            -padding.top - place.y * Pitch().y - cellTemplate->Size().y / 2};
}

Node& RecyclingList::TakeCell(int number) {
    const auto spare = std::ranges::find(cells, 0, &Cell::number);
    if (spare != cells.end()) {
        spare->number = number;
        return spare->node;
    }
    Node& copy = Scene::Clone(cellTemplate, *Content());
    // Hung from the top, a cell stays in its place when the list gets longer or shorter.
    const Vec2 size = copy.Size();
    copy.SetAnchors({0.5f, 1}, {0.5f, 1});
    // Restores the size read before the anchors changed.
    copy.SetSize(size);
    cells.push_back({copy, number});
    return copy;
}

void RecyclingList::OnPlaced() {
    if (!filler) return;
    const auto rowAt = [this](float depth) {
        // With a pitch of 100 and a top padding of 10, a depth of 250 falls in row 2. The lower
        // bound on the pitch prevents a division by zero.
        return static_cast<int>(std::floor((depth - padding.top) / std::max(Pitch().y, 1.0f)));
    };
    const int first = std::max(0, rowAt(Offset().y)) * columns + 1;
    const int last = (rowAt(Offset().y + node().Size().y) + 1) * columns;

    // Cells are released before any are taken, so scrolling reuses them instead of cloning more.
    for (Cell& cell : cells) {
        if (cell.number == 0 || (cell.number >= first && cell.number <= std::min(last, count))) continue;
        cell.number = 0;
        cell.node->SetActive(false);
    }

    bool added = false;
    for (int number = first; number <= std::min(last, count); ++number) {
        if (CellOf(number)) continue;
        Node& cell = TakeCell(number);
        PlaceCorner(cell, CentreOf(number) - cell.Size() / 2.0f);
        cell.SetActive(true);
        filler(cell, number);
        added = true;
    }

    // Tree order follows item order, so that overlapping cells always stack the same way.
    for (int number = first; added && number <= last; ++number) {
        if (Node* cell = CellOf(number)) cell->SetAsLastSibling();
    }
}

}  // namespace engine
