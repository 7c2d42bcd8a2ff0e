#pragma once

#include <vector>

#include "egg_match/level/square_blocks.h"

namespace engine {
class Element;
}

namespace egg_match {

/// What a level stores about one of its boards.
class FieldData {
public:
    /// Reads a `<Field>`; docs/egg_match.md describes it.
    void Load(const engine::Element& element);
    /// Turns squares stored in the older form into stacks of layers.
    void ConvertToLayered();

    bool Contains(Cell at) const { return at.col >= 0 && at.col < maxCols && at.row >= 0 && at.row < maxRows; }
    int IndexOf(Cell at) const { return at.row * maxCols + at.col; }

    int subLevel = 1;
    int maxRows = 0;
    int maxCols = 0;
    std::vector<SquareBlocks> levelSquares;  // row by row
    bool noRegenLevel = false;               // no reshuffle when no move is possible
    int bombTimer = 15;                      // moves
    int layers = 0;                          // of the highest stack; 0 marks the older form

private:
    void LoadRow(const engine::Element& element);
    SquareBlocks* At(const engine::Element& element, const char* attribute);
    void CountLayers();
};

}  // namespace egg_match
