#pragma once

#include <vector>

#include "egg_match/level/cell.h"

namespace egg_match {

class Item;

/// One marked cell of a shape; in a shape made from a combine it knows the piece that stands there.
struct ItemTemplate {
    Cell position;
    Item* itemRef = nullptr;
};

/// The marked cells of a bonus pattern or of a combine, row by row, cropped to the box around them.
class Matrix {
public:
    static constexpr int maxCols = 5;
    static constexpr int maxRows = 5;

    explicit Matrix(std::vector<ItemTemplate> cells);
    /// The pieces of a combine that lie within five columns and rows of its top left corner.
    static Matrix ConvertCombine(const std::vector<Item*>& items);

    /// A copy after some quarter turns.
    Matrix RotateMatrix(int quarters) const;
    /// The pieces that `pattern` covers where it first fits; none when it fits nowhere.
    std::vector<Item*> CompareMatrix(const Matrix& pattern) const;
    /// The pieces of the longest unbroken run along `stepRight` or `stepDown`; the first such run on a tie.
    std::vector<Item*> GetLinearMatrix(Cell step) const;

    std::vector<ItemTemplate> matrix;
    int cols = 0;
    int rows = 0;
    Cell nodeItem;  // the anchor: where the longest unbroken row and column cross

private:
    void SimplifyArray();
    Cell GetBaseNode() const;
    const ItemTemplate* Find(Cell position) const;
    std::vector<const ItemTemplate*> RunFrom(Cell start, Cell step) const;
    std::vector<Item*> Covered(const Matrix& pattern, Cell shift) const;
};

}  // namespace egg_match
