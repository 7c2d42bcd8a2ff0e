#pragma once

#include <optional>

#include "egg_match/board/field_board.h"
#include "egg_match/board/square.h"
#include "egg_match/items/item.h"
#include "egg_match/turn/level_manager.h"
#include "egg_match_bot/attempt.h"
#include "support/game_test.h"

namespace egg_match {

/// A level for a test. Rows are given from the top, with spaces between them.
struct TestLevel {
    /// `0` to `3`: an egg. `.`: an egg of colour 1 to 3 that matches nothing. `?`: any egg. Of colour 0: `H` and `V`
    /// stripes, `P` package, `N` marmalade, `T` time bomb. `M` multicolour, `I` ingredient, `S` spiral.
    std::string pieces = "..... ..... ..... ..... .....";
    std::string blocks;  // one letter of the level format for each square
    std::string flow;    // downwards from the top row, unless given
    std::string rules = R"(limit="20")";
    std::string targets = R"(<Target type="5" count="999"/>)";
    std::string kind = "CollectItems";
    std::string field;  // more elements of the board
    int boards = 1;
    int colorLimit = 4;
};

/// Stores test levels, and plays them on the board alone.
class BoardTest : public GameTest {
protected:
    /// Templates are read once, so every level of a test gets a number of its own.
    void Store(int number, const TestLevel& level);
    void Start(const TestLevel& level, int seed = 1);
    /// Drags, and waits until the turn is over.
    void Swap(Cell from, Cell to);
    /// Drags, and holds all falling once the swap has taken effect. Gives the board after some seconds: `x` where a
    /// square has been emptied, else `.` or the letter of a bonus.
    std::string SwapAndHold(Cell from, Cell to);

    LevelManager& Manager() const { return attempt->Manager(); }
    Square& At(int col, int row) const { return *Manager().GetSquare(col, row); }

    std::optional<Attempt> attempt;

private:
    int lastNumber = 1000;
};

}  // namespace egg_match
