/*
 * Reads a board from its element and brings two stored forms to one, in which each square holds a
 * stack of layers. Load appends the squares row by row, then applies the children that refer to
 * single squares, so the rows must come first. In the newer form it also counts the layers. The
 * older form leaves `layers` at 0 until ConvertToLayered builds the stacks.
 */
#include "egg_match/level/field_data.h"

#include <algorithm>

#include "egg_match/prelude.h"
#include "engine/assets/element.h"
#include "engine/core/strings.h"

namespace egg_match {
namespace {

/// The letter of each square type, at the type's number.
constexpr std::string_view blockLetters = "-.swctjpuB";
constexpr char bigBlockPart = 'b';
/// The letter of each of `crossSteps`; capitals mark the squares where new pieces enter.
constexpr std::string_view flowLetters = "dulrDULR";

std::vector<Cell> ReadCells(const Element& element, const char* attribute) {
    const auto numbers = element.Get(attribute, std::vector<int>{});
    std::vector<Cell> cells;
    // Numbers are taken in pairs, column first. An odd one at the end is dropped: 3, 4, 7 gives
    // the single cell at column 3, row 4.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) cells.push_back({numbers[i], numbers[i + 1]});
    return cells;
}

}  // namespace

void FieldData::Load(const Element& element) {
    element.Read("noRegenLevel", noRegenLevel);
    element.Read("bombTimer", bombTimer);
    bool olderForm = false;
    for (const Element& child : element.children) {
        if (child.tag == "Row") {
            LoadRow(child);
        } else if (child.tag == "Teleport") {
            SquareBlocks *from = At(child, "from"), *to = At(child, "to");
            if (!from || !to) continue;
            from->isEnterTeleport = true;
            from->teleportCoordinatesLinked = to->position;
            to->teleportCoordinatesLinkedBack = from->position;
        } else if (SquareBlocks* square = At(child, "at"); square && child.tag == "Piece") {
            square->item = {child.Get("type", M3ItemsTypes::NONE), child.Get("color", -1), ReadCells(child, "targets")};
        } else if (square) {
            // One child of this kind marks the whole board as the older form. Its square loses the
            // stack read from the row, so that ConvertToLayered will build a new one.
            olderForm = true;
            square->blocks.clear();
            child.Read("block", square->block);
            child.Read("blockLayer", square->blockLayer);
            child.Read("obstacle", square->obstacle);
            child.Read("obstacleLayer", square->obstacleLayer);
        }
    }
    if (!olderForm) CountLayers();
}

void FieldData::LoadRow(const Element& element) {
    const auto stacks = element.Get("blocks", std::vector<std::string>{});
    const std::string flow = element.Text("flow");
    // The first row sets the width, and a later row that differs is reported and left out.
    if (maxRows == 0) maxCols = static_cast<int>(stacks.size());
    if (std::ssize(stacks) != maxCols || std::ssize(flow) != maxCols) {
        element.Error("a row needs one stack of blocks and one direction for each column");
        return;
    }
    for (int col = 0; col < maxCols; ++col) {
        SquareBlocks square;
        square.position = {col, maxRows};
        if (const std::size_t way = flowLetters.find(flow[col]); way != flowLetters.npos) {
            // The place of the letter gives both facts: `L` is at 6, so 6 % 4 = 2 is the step
            // left, and 6 >= 4 makes it an entrance.
            square.direction = crossSteps[way % crossSteps.size()];
            square.enterSquare = way >= crossSteps.size();
        }
        // Each stack starts with a default layer, and the letters add to it from the bottom up. A
        // dot adds nothing, so a lone dot leaves just this layer.
        square.blocks.emplace_back();
        for (const char letter : stacks[col]) {
            if (letter == bigBlockPart) {
                square.blocks.push_back({M3SquareTypes::BigBlock, true});
            } else if (const std::size_t type = blockLetters.find(letter); type == blockLetters.npos) {
                element.Error(std::string("unknown block ") + letter);
            } else if (letter != '.') {
                square.blocks.push_back({static_cast<M3SquareTypes>(type)});
            }
        }
        if (square.IsHole()) square.block = M3SquareTypes::NONE;
        levelSquares.push_back(std::move(square));
    }
    ++maxRows;
}

SquareBlocks* FieldData::At(const Element& element, const char* attribute) {
    const std::vector<Cell> cells = ReadCells(element, attribute);
    // The attribute must name exactly one cell within the rows read so far. The pointer stays
    // valid until another row is appended, so it must not be kept across LoadRow.
    if (cells.size() == 1 && Contains(cells.front())) return &levelSquares[IndexOf(cells.front())];
    element.Error(std::string(attribute) + " is not a square of the board");
    return nullptr;
}

void FieldData::ConvertToLayered() {
    // Stacks that are already counted are left alone, which makes a second call harmless.
    if (layers > 0) return;
    for (SquareBlocks& square : levelSquares) {
        if (!square.blocks.empty() || square.block == M3SquareTypes::NONE) continue;
        square.blocks.emplace_back();
        for (const auto& [type, count] :
             {std::pair(square.block, square.blockLayer), {square.obstacle, square.obstacleLayer}}) {
            // The block's layers go below the obstacle's. With types from SugarSquare up and
            // counts of 2 and 1, the stack has 1 + 2 + 1 = 4 layers.
            if (type >= M3SquareTypes::SugarSquare && count > 0)
                square.blocks.insert(square.blocks.end(), count, {type});
        }
    }
    CountLayers();
}

void FieldData::CountLayers() {
    for (const SquareBlocks& square : levelSquares) layers = std::max(layers, static_cast<int>(square.blocks.size()));
}

}  // namespace egg_match
