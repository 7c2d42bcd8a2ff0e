/*
 * Reads the drawn grids of a bonus and turns them into shapes. An 'o' marks a cell; rows and
 * columns past the fifth are ignored, and cells that the text leaves out stay unmarked.
 */
#include "egg_match/matching/item_combine_behaviour.h"

namespace egg_match {

void ItemCombineBehaviour::Load(const Element& element) {
    element.Read("itemType", itemType);
    element.Read("priority", priority);
    for (const Element& grid : element.children) {
        const auto rows = grid.Get("rows", std::vector<std::string>{});
        AddItem();
        for (int row = 0; row < std::ssize(rows) && row < Matrix::maxRows; ++row) {
            for (int col = 0; col < std::ssize(rows[row]) && col < Matrix::maxCols; ++col) {
                GetItemTemplate(col, row, matrix.back()) = rows[row][col] == 'o';
            }
        }
    }
}

std::vector<Matrix> ItemCombineBehaviour::GetShapes() const {
    std::vector<Matrix> shapes;
    for (const ItemTemplates& grid : matrix) {
        std::vector<ItemTemplate> cells;
        for (int i = 0; i < std::ssize(grid); ++i) {
            // The index undoes GetPositionArray: with five columns, 7 becomes column 2, row 1.
            if (grid[i]) cells.push_back({{i % Matrix::maxCols, i / Matrix::maxCols}});
        }
        // One blank grid voids the whole set, and FillPatterns then skips this behaviour.
        if (cells.empty()) return {};
        shapes.emplace_back(std::move(cells));
    }
    return shapes;
}

void ItemCombineBehaviour::Init() {
    if (!matrix.empty()) return;
    Log::Info("init");
    AddItem();
}

void ItemCombineBehaviour::RemoveItem() {
    if (!matrix.empty()) matrix.pop_back();
}

}  // namespace egg_match
