/*
 * Checks what the bonus pieces and boosts clear, and that the turn or the win still finishes in
 * odd cases. Pictures from `SwapAndHold` show the squares hit before anything falls into them.
 * Tests that ask about the end of a turn call `Swap` or `Settle` and then read `turns`, `wins` or
 * the move limit.
 */
#include <set>

#include "egg_match/board_fixture.h"

namespace egg_match {
namespace {

using EggMatchBonus = BoardTest;

// Each pair is the board before and the picture expected after. Two packages, for example, clear 3
// by 3 squares round (2, 1) and round (2, 2), which together empty rows 0 to 3 of the middle
// columns.
TEST_F(EggMatchBonus, EachBonusAndPairClearsItsOwnSquares) {
    // The piece above the middle is dragged down.
    const std::pair<const char*, const char*> cases[] = {
        {"..... ..H.. .0.0. ..... .....", "..... ..... xxxxx ..... ....."},
        {"..... ..V.. .0.0. ..... .....", "..x.. ..x.. .xxx. ..x.. ..x.."},
        {"..... ..P.. .0.0. ..... .....", "..... .xxx. .xxx. .xxx. ....."},
        {"0...0 ..M.. ..0.. ..... .0...", "x...x ..x.. ..x.. ..... .x..."},
        {"..... ..H.. ..H.. ..... .....", "..x.. ..x.. xxxxx ..x.. ..x.."},
        {"..... ..P.. ..V.. ..... .....", ".xxx. xxxxx xxxxx xxxxx .xxx."},
        {"..... ..P.. ..P.. ..... .....", ".xxx. .xxx. .xxx. .xxx. ....."},
        {"..... ..M.. ..M.. ..... ....N", "xxxxx xxxxx xxxxx xxxxx xxxxx"},
        {"0.... ..M.. ..N.. ..... I...0", nullptr},
        // A multicolour that is hit takes the colour of what hit it.
        {"0.... ..H.. M0.0. ..... ....0", "x.... ..... xxxxx ..... ....x"},
    };
    for (const auto& [before, after] : cases) {
        Start({.pieces = before});
        const std::string picture = SwapAndHold({2, 1}, {2, 2});
        if (after) {
            EXPECT_EQ(picture, after) << before;
        } else {
            // This pair has no fixed picture, so it is enough that at least one hatched piece is
            // still on the board.
            EXPECT_GE(std::ranges::count(picture, 'N'), 1) << "eggs of the colour hatch: " << picture;
        }
        attempt->Settle();
    }
}

TEST_F(EggMatchBonus, EveryPairEndsItsTurnWhicheverIsDragged) {
    for (const char first : {'M', 'N', 'P', 'V', 'H'}) {
        for (const char second : {'M', 'N', 'P', 'V', 'H'}) {
            // The two loops give all 25 ordered pairs, so each mixed pair is also dragged from its
            // other end.
            Start({.pieces = std::string("????? ????? ??") + first + second + "? ????? ?????"});
            const ItemRef dragged = At(2, 2).GetItem(), other = At(3, 2).GetItem();
            Swap({2, 2}, {3, 2});
            EXPECT_EQ(attempt->turns, 1) << first << second;
            EXPECT_FALSE(dragged || other) << first << second;
        }
    }
}

TEST_F(EggMatchBonus, ALongRainbowStrikeTakesOneColourOnly) {
    Start({.pieces = "0.0.0.0 .0.0.0. 0.0.0.0 .0.M.0. 0.0.0.0 .0.0.0. 0.0.0.0"});
    // Square (3, 4) lies between two eggs of colour 0, so a `0` in the level text would have been
    // a ready line of three. It is coloured here, after the start and before the count.
    At(3, 4).GetItem()->SetColor(0);
    const auto ofThatColor = std::ssize(Manager().field().GetItemsByColor(0));
    // The one extra square is that of the multicolour itself.
    EXPECT_EQ(std::ranges::count(SwapAndHold({3, 3}, {3, 4}), 'x'), ofThatColor + 1);
}

TEST_F(EggMatchBonus, AChickWithNothingToAimAtStillFinishes) {
    // The small `d` replaces the default `D` of a top row, so no new pieces come in and the board
    // can end empty.
    Start({.pieces = "NN", .flow = "dd"});
    Swap({0, 0}, {1, 0});
    EXPECT_TRUE(Manager().field().GetItems().empty());
    EXPECT_EQ(attempt->turns, 1);
}

TEST_F(EggMatchBonus, ChicksDoNotResetTheGamesChance) {
    std::set<std::uint64_t> draws;
    for (int seed = 1; seed <= 3; ++seed) {
        Start({.pieces = "NN... ....."}, seed);
        SwapAndHold({0, 0}, {1, 0});
        // Were the source seeded anew with a fixed value during the chicks' flight, the three
        // seeds would give equal draws and the set would hold fewer than three.
        draws.insert(Random::Source().Next());
    }
    EXPECT_EQ(draws.size(), 3u);
}

TEST_F(EggMatchBonus, AMulticolourWithoutAPlainPieceLeftStillLetsTheWinThrough) {
    // The multicolour finds just a spiral beside it, no egg whose colour it could take. The win
    // must not wait for a target.
    Start({.pieces = "MS", .flow = "dd"});
    Manager().SetGameStatus(M3GameState::PreWinAnimations);
    attempt->Settle();
    EXPECT_EQ(attempt->wins, 1);
}

TEST_F(EggMatchBonus, ATapBoostSurvivesItsPieceGoingFirst) {
    Start({.flow = "ddddd ddddd ddddd ddddd ddddd"});
    Manager().UseBoost(M3BoostType::Bomb);
    attempt->Tap({2, 0});
    At(2, 0).GetItem()->DestroyItem();
    attempt->Settle();
    // Without refill 25 pieces become 24: the one destroyed by hand. The boost, whose piece went
    // first, takes no other and costs no move.
    EXPECT_EQ(Manager().field().GetItems().size(), 24u);
    EXPECT_EQ(Manager().levelData.limit, 20);
}

TEST_F(EggMatchBonus, AFreeMoveNeedsNoMatchAndCostsNoMove) {
    Start({.pieces = "0.. ... ..."});
    const Item* dragged = At(0, 0).GetItem();
    Manager().UseBoost(M3BoostType::FreeMove);
    Swap({0, 0}, {1, 0});
    // The swap makes no line, so an ordinary move would have been undone. Here the piece stays
    // where it was dragged, and the boost is used up.
    EXPECT_EQ(At(1, 0).GetItem(), dragged);
    EXPECT_EQ(Manager().levelData.limit, 20);
    EXPECT_EQ(Manager().ActivatedBoostType, M3BoostType::None);
}

}  // namespace
}  // namespace egg_match
