#pragma once

#include <array>

#include "egg_match/level/m3_types.h"
#include "egg_match/matching/matrix.h"
#include "egg_match/prelude.h"

namespace egg_match {

/// On a bonus piece's template: the shapes of the matches that make it.
class ItemCombineBehaviour : public Component {
public:
    /// One grid, row by row: which cells belong to the shape.
    using ItemTemplates = std::array<bool, static_cast<std::size_t>(Matrix::maxCols) * Matrix::maxRows>;

    void Load(const Element& element) override;
    /// The marked cells of each grid; nothing at all while any grid is blank.
    std::vector<Matrix> GetShapes() const;

    // For drawing shapes
    /// Adds a blank grid when there is none.
    void Init();
    void AddItem() { matrix.emplace_back(); }
    void RemoveItem();
    static bool& GetItemTemplate(int col, int row, ItemTemplates& grid) { return grid.at(GetPositionArray(col, row)); }
    static int GetPositionArray(int col, int row) { return Matrix::maxCols * row + col; }

    M3ItemsTypes itemType = M3ItemsTypes::NONE;
    int priority = 0;  // the lowest is tried first
    std::vector<ItemTemplates> matrix;
};

}  // namespace egg_match
