#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "framework/prelude.h"

class FactoryView;

/// What the factory shows as boards, as points of the scene: a line's board with the head of its animal above it, the
/// next line's board and the takings. The camera reads them to stand where no bar cuts a board.
class BoardFrames {
public:
    /// Gathers the boards of `view` with `open` lines. Each line is drawn from one that stands built, since a line
    /// being built is still growing; without one there is nothing to frame.
    static std::optional<BoardFrames> Of(const FactoryView& view, int open);

    /// From the heights the camera may stand at, the one nearest `wanted` where every board on the screen lies whole
    /// between the top bar and the dock or shows less than a quarter of itself, and where line `slot` stands whole,
    /// with the next line's board when it is the newest. Where no height does all of that, the one that cuts least:
    /// rather the head of an animal than a board.
    float Frame(const Camera& camera, float from, float to, float wanted, int slot) const;

private:
    struct Board {
        std::vector<Vec3> corners;
        std::vector<Vec3> head;  // the animal's, which the top bar must not cut either
        int slot = 0;            // of a line, 0 for the others
        bool next = false;       // the next line's
    };

    /// Where the top bar ends and the dock begins, with a little room, on screen with y up.
    struct Bars {
        float top;
        float dock;
    };

    /// How badly the camera cuts the boards at height `z`: a head under the top bar least, a board more, and one that
    /// must be whole most.
    int Cuts(const Camera& camera, const Bars& bars, float z, int slot) const;

    std::vector<Board> boards;
    int open = 0;
};
