/*
 * Boards are drawn as text, one word for a row from the top down, and a square is addressed as
 * {column, row}. The tests swap pieces or recolour them in place, then compare the resulting
 * board, the moves left, or the answers of CombineManager and AI. Where time matters, the attempt
 * is run for a number of seconds and the state is read in between.
 */
#include "egg_match/board_fixture.h"
#include "egg_match/matching/ai.h"
#include "egg_match/matching/combine_manager.h"
#include "engine/anim/animator.h"

namespace egg_match {
namespace {

using EggMatchMatching = BoardTest;

TEST_F(EggMatchMatching, TheShapeOfASwapDecidesTheBonusLeftWhereThePlayerMoved) {
    // The egg above the middle is dragged down.
    const std::pair<const char*, const char*> cases[] = {
        {"..... ..0.. .0.0. ..... .....", "..... ..... .xxx. ..... ....."},
        {"..... ..0.. 00.0. ..... .....", "..... ..... xxHx. ..... ....."},
        {"..... ..0.. 00.00 ..... .....", "..... ..... xxMxx ..... ....."},
        {"..... ..0.. 00... ..0.. ..0..", "..... ..... xxP.. ..x.. ..x.."},
        {"..... ..0.. .0.0. ..0.. ..0..", "..... ..... .xPx. ..x.. ..x.."},
        {"..... ..0.. ...0. ..00. .....", "..... ..... ..Nx. ..xx. ....."},
        {"..... 0.0.. 00... .0... .....", "..... ..... xxx.. ..... ....."},
    };
    // The result marks matched squares with x and the bonus with its letter; untouched eggs show
    // as dots. In the last case the eggs at {0, 1} and {1, 3} touch the row of three but are
    // neither matched with it nor enough for a bonus.
    for (const auto& [before, after] : cases) {
        Start({.pieces = before});
        EXPECT_EQ(SwapAndHold({2, 1}, {2, 2}), after) << before;
        // Start gives 20 moves when no rules are passed, and an accepted swap costs one.
        EXPECT_EQ(Manager().levelData.limit, 19);
    }
    // A column of four completed by a sideways drag leaves V, where the row of four completed by a
    // downward drag above left H.
    Start({.pieces = "..0.. ..0.. .0... ..0.. ....."});
    EXPECT_EQ(SwapAndHold({1, 2}, {2, 2}), "..x.. ..x.. ..V.. ..x.. .....");
}

TEST_F(EggMatchMatching, ARefusedSwapGoesBackAndCostsNothing) {
    for (const char* row : {"0..", "MI.", "SM.", "TT.", "HT.", "H.."}) {
        Start({.pieces = std::string("... ... ") + row});
        const Item* dragged = At(0, 2).GetItem();
        Swap({0, 2}, {1, 2});
        // The pointer is compared, not the colour, so another piece of the same colour in that
        // square would not pass.
        EXPECT_EQ(At(0, 2).GetItem(), dragged) << row;
        EXPECT_EQ(Manager().levelData.limit, 20) << row;
    }
}

TEST_F(EggMatchMatching, TheScanMergesCrossingLinesAndIsNotFooledByAMulticolour) {
    Start({.pieces = "0.... 0.... .00.. ..... M00.."});
    CombineManager& combines = Manager().GetCombineManager();
    EXPECT_TRUE(combines.GetCombines(Manager().field()).empty());

    // Colouring the corner completes column 0 and row 2 together. They cover five squares, yet
    // items holds 3 + 3 = 6 because the corner belongs to both lines.
    At(0, 2).GetItem()->SetColor(0);
    const std::vector<Combine> found = combines.GetCombines(Manager().field());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::tuple(found[0].hCount, found[0].vCount, found[0].items.size(), found[0].nextType),
              std::tuple(3, 3, 6u, M3ItemsTypes::PACKAGE));
}

TEST_F(EggMatchMatching, NewColoursCountPairsButNotAcrossTheMiddle) {
    // The result is not a plain count of eggs: three in the column can give 1, while two at its
    // far ends give 2.
    const std::pair<const char*, int> cases[] = {
        {"..... ..... ..... ..0.. ..0..", 2},
        {"..... ..0.. ..... ..0.. ..0..", 1},
        {"..... ..... .0.0. ..... .....", 1},
        {"..0.. ..... ..... ..... ..0..", 2},
    };
    for (const auto& [pieces, count] : cases) {
        Start({.pieces = pieces});
        EXPECT_EQ(At(2, 2).GetMatchColorAround(0), count) << pieces;
    }
}

TEST_F(EggMatchMatching, ThereIsAHintExactlyWhenASwapWouldBeAccepted) {
    Start({.pieces = "???? ???? ?S?? ????", .blocks = ".... ..w. .... -..."});
    int deadBoards = 0;
    for (int deal = 0; deal < 500; ++deal) {
        for (Item* item : Manager().field().GetItems()) item->GenColor();
        Manager().field().ChangeFoundCombines(false);
        const bool possible = MoveChooser(deal).Choose().has_value();
        ASSERT_EQ(AI::Instance->FindHint().has_value(), possible) << deal;
        deadBoards += !possible;
    }
    // Without enough deals that have no move, the comparison above would hardly test the case
    // where no hint may be given.
    EXPECT_GT(deadBoards, 10);
}

TEST_F(EggMatchMatching, TheOnlyMoveWigglesAfterTwoSeconds) {
    Start({.pieces = "0.0 .0."});
    const auto wiggling = [this] {
        return std::ranges::count(Manager().field().GetItems(), "tip",
                                  [](const Item* item) { return item->anim->CurrentClip(); });
    };
    // The checks fall at 1.8 and 2.3 seconds, on either side of the two seconds.
    attempt->Run(1.8f);
    EXPECT_EQ(wiggling(), 0);
    attempt->Run(0.5f);
    EXPECT_EQ(wiggling(), 3);
}

TEST_F(EggMatchMatching, AMulticolourHemmedInByRefusedPiecesDoesNotPreventTheReshuffle) {
    Start({.pieces = "MS123 S2301 12023"});
    // Sideways neighbours differ by 1 and vertical ones by 2 modulo 4, so no two touching squares
    // get the same colour; {1, 1} gets (1 + 2) % 4 = 3.
    for (Item* item : Manager().field().GetItems(true)) item->SetColor((item->square->col + 2 * item->square->row) % 4);
    EXPECT_FALSE(AI::Instance->FindHint());
    attempt->Run(1.5f);
    EXPECT_EQ(Manager().gameStatus, M3GameState::RegenLevel);
    attempt->Settle();
    EXPECT_TRUE(AI::Instance->FindHint());
    // The reshuffle costs no move.
    EXPECT_EQ(Manager().levelData.limit, 20);
}

}  // namespace
}  // namespace egg_match
