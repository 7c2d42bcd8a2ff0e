/*
 * Gives every child the same cell size and fills rows from the top left, with a fixed number of
 * columns or as many as fit.
 */
#include "engine/ui/layout/grid.h"

namespace engine {

void Grid::Load(const Element& element) {
    Layout::Load(element);
    element.Read("cell", cellSize);
    element.Read("columns", columns);
}

void Grid::Arrange() {
    const std::vector<Node*> children = PlacedChildren();
    const int count = static_cast<int>(children.size());
    // At least 1, so that the divisions by it hold.
    const Vec2 pitch = glm::max(cellSize + spacing, 1.0f);
    // The last cell needs no spacing after it: cells of 100 with spacing 10 fit three times in
    // 320, as 330.5 / 110 is just over 3. The extra half unit absorbs rounding.
    const int fitting = std::max(1, static_cast<int>((Room().x + spacing.x + 0.5f) / pitch.x));
    const int across = columns > 0 ? columns : fitting;

    // Rows are rounded up, so 7 children in 3 columns take 3 rows.
    const Vec2 cells(std::min(across, count), (count + across - 1) / across);
    const Rect frame = Frame(count > 0 ? cells * pitch - spacing : Vec2(0));
    int index = 0;
    for (Node* child : children) {
        Resize(*child, cellSize);
        ArrangeNested(*child);
        const Vec2 cell(index % across, -(index / across));
        PlaceCorner(*child, Vec2(frame.min.x, frame.max.y - cellSize.y) + cell * pitch);
        ++index;
    }
}

}  // namespace engine
