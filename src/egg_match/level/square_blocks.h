#pragma once

#include <optional>
#include <vector>

#include "egg_match/level/cell.h"
#include "egg_match/level/m3_types.h"

namespace egg_match {

/// One block of a square's stack.
struct SquareTypeLayer {
    M3SquareTypes squareType = M3SquareTypes::EmptySquare;
    bool anotherSquare = false;  // a further part of a big block

    bool operator==(const SquareTypeLayer&) const = default;
};

/// A piece that the level places itself.
struct ItemForEditor {
    M3ItemsTypes ItemType = M3ItemsTypes::NONE;
    int Color = -1;
    std::vector<Cell> TargetMarmaladePositions;
};

/// What a level stores about one square.
struct SquareBlocks {
    bool IsHole() const {
        return block == M3SquareTypes::NONE || (!blocks.empty() && blocks.back().squareType == M3SquareTypes::NONE);
    }

    std::vector<SquareTypeLayer> blocks;  // bottom first

    // The older form of the stack.
    M3SquareTypes block = M3SquareTypes::EmptySquare;
    int blockLayer = 1;
    M3SquareTypes obstacle = M3SquareTypes::NONE;
    int obstacleLayer = 1;

    Cell position;
    Cell direction = stepDown;
    bool enterSquare = false;
    bool isEnterTeleport = false;
    Cell teleportCoordinatesLinked = noCell;
    Cell teleportCoordinatesLinkedBack = noCell;
    std::optional<ItemForEditor> item;
};

}  // namespace egg_match
