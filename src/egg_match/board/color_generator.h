#pragma once

namespace egg_match {

class Square;

/// Draws the colours of new pieces.
class ColorGenerator {
public:
    /// A colour of the level that, if there is a choice, is not already lined up twice beside the square.
    static int GenColor(const Square& square);
};

}  // namespace egg_match
