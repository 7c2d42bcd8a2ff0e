/*
 * Holds a shape as a list of cells and finds one shape inside another. Construction crops the
 * cells to start at zero and sorts them row by row before it picks the anchor, which is given in
 * cropped positions and goes by that order on a tie. ConvertCombine builds a shape that knows its
 * pieces, RotateMatrix makes turned copies, and CompareMatrix looks for a pattern and returns the
 * pieces under it.
 */
#include "egg_match/matching/matrix.h"

#include <algorithm>
#include <ranges>

#include "egg_match/board/square.h"
#include "egg_match/items/item.h"

namespace egg_match {
namespace {

Cell TopLeft(const std::vector<ItemTemplate>& cells) {
    Cell corner = cells.empty() ? Cell{} : cells.front().position;
    for (const ItemTemplate& cell : cells) {
        corner = {std::min(corner.col, cell.position.col), std::min(corner.row, cell.position.row)};
    }
    return corner;
}

}  // namespace

Matrix::Matrix(std::vector<ItemTemplate> cells) : matrix(std::move(cells)) {
    SimplifyArray();
    nodeItem = GetBaseNode();
}

Matrix Matrix::ConvertCombine(const std::vector<Item*>& items) {
    std::vector<ItemTemplate> cells;
    for (Item* item : items) {
        // A merged combine lists its crossing piece twice, and a repeat would spoil the counts in
        // GetBaseNode.
        if (std::ranges::find(cells, item, &ItemTemplate::itemRef) == cells.end()) {
            cells.push_back({item->square->GetCell(), item});
        }
    }
    const Cell corner = TopLeft(cells);
    std::erase_if(cells, [&](const ItemTemplate& cell) {
        // In a row from column 2 to column 7 the last piece has offset 5 and is dropped.
        const Cell offset = cell.position - corner;
        return offset.col >= maxCols || offset.row >= maxRows;
    });
    return Matrix(std::move(cells));
}

void Matrix::SimplifyArray() {
    const Cell corner = TopLeft(matrix);
    for (ItemTemplate& cell : matrix) {
        cell.position = cell.position - corner;
        cols = std::max(cols, cell.position.col + 1);
        rows = std::max(rows, cell.position.row + 1);
    }
    std::ranges::sort(matrix, {},
                      [](const ItemTemplate& cell) { return std::pair(cell.position.row, cell.position.col); });
}

Cell Matrix::GetBaseNode() const {
    // A row or a column with a gap in it counts for nothing.
    const auto unbrokenLength = [&](Cell at, Cell step, int Cell::*line) {
        // Both runs contain the starting cell, so one is taken off.
        const auto length = RunFrom(at, step).size() + RunFrom(at, -step).size() - 1;
        const auto marked =
            std::ranges::count_if(matrix, [&](const ItemTemplate& cell) { return cell.position.*line == at.*line; });
        return std::cmp_equal(length, marked) ? static_cast<int>(length) : 0;
    };
    Cell anchor;
    std::pair best(-1, false);
    for (const ItemTemplate& cell : matrix) {
        const int inRow = unbrokenLength(cell.position, stepRight, &Cell::row);
        const std::pair score(inRow + unbrokenLength(cell.position, stepDown, &Cell::col), inRow > 0);
        // In a T of five cells the crossing cell scores 3 + 3 = 6 and the others 3 + 1 = 4. Of
        // equal sums, a cell with an unbroken row wins, then the first in row order.
        if (score > best) {
            best = score;
            anchor = cell.position;
        }
    }
    return anchor;
}

Matrix Matrix::RotateMatrix(int quarters) const {
    std::vector<ItemTemplate> turned = matrix;
    for (ItemTemplate& cell : turned) {
        for (int i = 0; i < quarters; ++i) cell.position = -cell.position.Turned();
    }
    return Matrix(std::move(turned));
}

std::vector<Item*> Matrix::CompareMatrix(const Matrix& pattern) const {
    if (pattern.rows == 1 || pattern.cols == 1) {
        // A straight pattern takes the whole longest run: a pattern of four on a run of five gives
        // all five pieces, and on a run of three it gives none.
        std::vector<Item*> run = GetLinearMatrix(pattern.rows == 1 ? stepRight : stepDown);
        if (run.size() < pattern.matrix.size()) run.clear();
        return run;
    }
    // Anchor on anchor is tried first, so a fit where the lines cross is preferred. After that the
    // pattern slides row by row: in a shape five columns wide, place 7 is a shift of column 2, row
    // 1.
    std::vector<Item*> found = Covered(pattern, nodeItem - pattern.nodeItem);
    for (int place = 0; found.empty() && place < rows * cols; ++place) {
        found = Covered(pattern, {place % cols, place / cols});
    }
    return found;
}

std::vector<Item*> Matrix::GetLinearMatrix(Cell step) const {
    std::vector<const ItemTemplate*> longest;
    for (const ItemTemplate& cell : matrix) {
        auto run = RunFrom(cell.position, step);
        if (run.size() > longest.size()) longest = std::move(run);
    }
    std::vector<Item*> items;
    items.reserve(longest.size());
    for (const ItemTemplate* cell : longest) items.push_back(cell->itemRef);
    return items;
}

const ItemTemplate* Matrix::Find(Cell position) const {
    const auto found = std::ranges::find(matrix, position, &ItemTemplate::position);
    return found == matrix.end() ? nullptr : &*found;
}

std::vector<const ItemTemplate*> Matrix::RunFrom(Cell start, Cell step) const {
    std::vector<const ItemTemplate*> run;
    // `step` must not be zero, or the run would never end.
    for (const ItemTemplate* cell = Find(start); cell; cell = Find(cell->position + step)) run.push_back(cell);
    return run;
}

std::vector<Item*> Matrix::Covered(const Matrix& pattern, Cell shift) const {
    std::vector<Item*> items;
    for (const ItemTemplate& wanted : pattern.matrix) {
        const ItemTemplate* cell = Find(wanted.position + shift);
        // One gap rejects the placement, while pieces beyond the pattern do not matter.
        if (!cell) return {};
        items.push_back(cell->itemRef);
    }
    return items;
}

}  // namespace egg_match
