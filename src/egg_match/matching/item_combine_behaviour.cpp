#include "egg_match/matching/item_combine_behaviour.h"

namespace egg_match {

void ItemCombineBehaviour::Load(const Element& element) {
    element.Read("itemType", itemType);
    element.Read("priority", priority);
    for (const Element& grid : element.children) {
        const auto rows = grid.Get("rows", std::vector<std::string>{});
        std::vector<ItemTemplate> cells;
        for (int row = 0; row < std::ssize(rows) && row < Matrix::maxRows; ++row) {
            for (int col = 0; col < std::ssize(rows[row]) && col < Matrix::maxCols; ++col) {
                if (rows[row][col] == 'o') cells.push_back({{col, row}});
            }
        }
        if (!cells.empty()) matrix.emplace_back(std::move(cells));
    }
}

}  // namespace egg_match
