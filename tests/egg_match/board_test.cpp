/*
 * Checks how squares, blocks and the ways between them react to moves. Most tests write a small
 * board as text, make one drag, and compare square types, counts or the picture from
 * `SwapAndHold`. The last one runs the whole game scene instead, to see that broken levels still
 * come to rest and can be won.
 */
#include "egg_match/board_fixture.h"

namespace egg_match {
namespace {

using EggMatchBoard = BoardTest;
using enum M3SquareTypes;

// Dragging column 2, row 1 down one square puts its 0 between the two in row 2, which makes a line
// of three.
constexpr const char* rowOfThree = "..... ..0.. .0.0. ..... .....";

TEST_F(EggMatchBoard, AMatchTakesSugarWireAndSpiralsButNoCrateBesideIt) {
    Start({.pieces = "..... ..0.. S0.0. ..... .....", .blocks = "..... ..... .w.s. ..c.. ....."});
    // In row 2 the wired square still shows an egg, because the wire took the hit in its place.
    // The `x` in row 3 is the crate, which holds no piece.
    EXPECT_EQ(SwapAndHold({2, 1}, {2, 2}), "..... ..... x.xx. ..x.. .....");
    EXPECT_EQ(std::tuple(At(1, 2).type, At(3, 2).type, At(2, 3).type),
              std::tuple(EmptySquare, EmptySquare, SolidBlock));
}

TEST_F(EggMatchBoard, AStripeBreaksAWholeBigBlockButNoRock) {
    Start({.pieces = "..H... .0.0.. ......", .blocks = "...... u...Bb ....bb"});
    // The stripe sweeps row 1 and meets the upper half of the big block. Square (5, 2) lies in the
    // row below, so finding it empty shows that all four parts go together.
    SwapAndHold({2, 0}, {2, 1});
    EXPECT_EQ(std::tuple(At(0, 1).type, At(5, 2).type), std::tuple(UndestrBlock, EmptySquare));
}

TEST_F(EggMatchBoard, PiecesSlideUnderObstaclesAndPassThroughTeleports) {
    Start({.pieces = rowOfThree, .blocks = "..u.. ..... ..... ..... ....."});
    Swap({2, 1}, {2, 2});
    // Of 25 squares the rock fills one. The gap right below it can't be filled from straight
    // above, so 24 pieces mean that neighbours slid in.
    EXPECT_EQ(Manager().field().GetItems().size(), 24u);

    Start({.pieces = "... S.. ... ... ...",
           .blocks = "... ... --- ... ...",
           .flow = "DDD ddd ddd DDd ddd",
           .field = R"(<Teleport from="0 1" to="2 3"/>)"});
    // Comparing the pointer later shows that this very piece came through the teleport, not a new
    // one of the same kind.
    const Item* traveller = At(0, 1).GetItem();
    EXPECT_EQ(At(2, 3).GetPreviousSquare(), &At(0, 1));
    At(2, 3).GetItem()->DestroyItem();
    attempt->Settle();
    EXPECT_EQ(At(2, 3).GetItem(), traveller);
}

TEST_F(EggMatchBoard, OneThrivingBlockGrowsAMoveWithoutCostingTheBombsATurn) {
    Start({.pieces = "..... ..0.. .0.0. ..... ....T", .blocks = "t...t ..... ..... ..... ....."});
    Swap({2, 1}, {2, 2});
    attempt->Run(0.5f);
    // Two blocks stand at the start and three after the move, so one of them grew, not both. Bombs
    // on these boards start at 2, so charging a second turn for the growth would set this one off.
    EXPECT_EQ(Manager().field().CountSquaresByType("ThrivingBlock"), 3);
    EXPECT_EQ(attempt->turns, 1);
    EXPECT_FALSE(attempt->Ended());
}

TEST_F(EggMatchBoard, ThrivingBlocksThatLeaveNoMoveWither) {
    Start({.pieces = "???? ???? ???? ????", .blocks = "tttt tttt tttt ..tt"});
    // Just two squares are free of blocks, too few for a match, so a move can be played only after
    // some blocks have withered.
    attempt->PlayMove();
    EXPECT_EQ(Manager().moveID, 1);
}

TEST_F(EggMatchBoard, JellySpreadsOverAMatchThatTouchesItUntilTheBoardIsCovered) {
    Start({.pieces = ".0. 0.0", .blocks = "jjj j..", .targets = R"(<Target type="1"/>)", .kind = "JellyBlock"});
    // The goal counts the squares still bare: six less the four with `j` is 2, whatever the
    // `SubTarget` of the file says.
    EXPECT_EQ(Manager().levelData.TargetCounters.at(0).count, 2);
    Swap({1, 0}, {1, 1});
    EXPECT_EQ(Manager().field().CountSquaresByType("JellyBlock"), 6);
    EXPECT_EQ(attempt->wins, 1);
}

TEST_F(EggMatchBoard, TheOlderFormOfASquareBecomesLayers) {
    Start({.field = R"(<Square at="1 1" block="SolidBlock" blockLayer="2" obstacle="WireBlock"/>)", .colorLimit = 6});
    const std::vector<SquareTypeLayer> layers{{EmptySquare}, {SolidBlock}, {SolidBlock}, {WireBlock}};
    // Squares are stored row by row: (1, 1) on five columns is index 1 * 5 + 1 = 6. The base comes
    // first, then two crates for `blockLayer="2"`, then the wire on top.
    EXPECT_EQ(Manager().levelData.GetField().levelSquares[6].blocks, layers);
    EXPECT_EQ(At(1, 1).subSquares.size(), 3u);
    EXPECT_EQ(Manager().levelData.colorLimit, 4);
}

TEST_F(EggMatchBoard, BadLevelDataNeitherHangsNorTraps) {
    // In turn: a line that is ready before the first move, ways that run in a circle, a teleport
    // that feeds a column's foot back to its top, and a level without colours.
    const TestLevel levels[] = {
        {.pieces = "000 ... ..."},
        {.pieces = ".. ..", .flow = "rd ul"},
        {.pieces = ".. ..", .field = R"(<Teleport from="0 1" to="0 0"/>)"},
        {.pieces = "??? ???", .rules = R"(limit="3" star3="0")", .colorLimit = 0},
    };
    for (const TestLevel& level : levels) {
        attempt.reset();
        Store(2000 + static_cast<int>(&level - levels), level);
        const Handle<Node> scene = Scene::Instantiate("Prefab/EggMatch/Match3GameDemo");
        LevelManager& manager = *LevelManager::Instance;
        manager.currentLevel = 2000 + static_cast<int>(&level - levels);
        Play("wait 2");
        ASSERT_EQ(manager.gameStatus, M3GameState::Playing) << level.pieces;
        if (level.colorLimit > 0) {
            // The gap sets pieces falling, which is where circular ways could go round without
            // end.
            manager.GetSquare(0, 1)->GetItem()->DestroyItem();
            Play("wait 10");
            EXPECT_FALSE(manager.IsBusy()) << level.pieces;
        }
        manager.SetGameStatus(M3GameState::PreWinAnimations);
        // The tap cuts the win animation short, so `Win` has to follow within half a second.
        Play("tap 5,5\nwait 0.5");
        EXPECT_EQ(manager.gameStatus, M3GameState::Win);
        scene->Destroy();
    }
}

}  // namespace
}  // namespace egg_match
