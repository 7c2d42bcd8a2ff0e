/*
 * Plays short games on drawn boards to pin down when a turn ends and what it decides: a win, a
 * loss, the next board or more play. Start sets the pieces, rules and targets, Swap plays a move,
 * and the attempt counts turns, wins and losses. The last tests follow single pieces through
 * ItemRef, across hits, copies and the end of the scene.
 */
#include "egg_match/board_fixture.h"

namespace egg_match {
namespace {

using EggMatchTurn = BoardTest;

constexpr const char* rowOfThree = "..... ..0.. .0.0. ..... .....";

TEST_F(EggMatchTurn, ALastMoveThatMeetsTwoTargetsOneAfterTheOtherOnlyWins) {
    // The eggs count at once; the milk only after its fall.
    Start({.pieces = "..... .I0.. .0.0.",
           .rules = R"(limit="1")",
           .targets = R"(<Target type="5" count="3"/><Target type="0" count="1"/>)"});
    Swap({2, 1}, {2, 2});
    // The extra seconds give a late loss time to show up; the milk has to fall from row 1 to row 2
    // before its target is met, with no moves left.
    attempt->Run(3);
    EXPECT_EQ(std::pair(attempt->wins, attempt->losses), std::pair(1, 0));
}

TEST_F(EggMatchTurn, ATurnThatEndsInAPauseIsDecidedOnResuming) {
    Start({.pieces = rowOfThree, .rules = R"(limit="1")"});
    // Drag is used instead of Swap because the pause has to arrive while the turn is still going
    // on.
    attempt->Drag({{2, 1}, {2, 2}});
    Manager().SetGameStatus(M3GameState::Pause);
    attempt->Run(15);
    EXPECT_FALSE(Manager().IsBusy() || attempt->Ended());
    Manager().SetGameStatus(M3GameState::Playing);
    attempt->Run(0.1f);
    EXPECT_EQ(std::pair(attempt->turns, attempt->losses), std::pair(1, 1));
}

TEST_F(EggMatchTurn, PlayMovesOnToTheNextBoardAndStaysOpenOnTheLast) {
    Start({.pieces = "..... ..0.. .0.0. ..... ....T",
           .blocks = "..... ..... .s... ..... .....",
           .targets = R"(<Target type="3"/><Target type="5" count="999"/>)",
           .boards = 2});
    // The drawing has one s, and the target counts it on both boards: 1 * 2 = 2. The target of 999
    // eggs stays out of reach, which keeps the level open after the last board.
    EXPECT_EQ(Manager().levelData.TargetCounters[0].count, 2);
    Swap({2, 1}, {2, 2});
    EXPECT_EQ(Manager().CurrentSubLevel(), 2);
    Swap({2, 1}, {2, 2});
    EXPECT_EQ(Manager().levelData.TargetCounters[0].count, 0);
    // The bomb of the second board has lost one of its two turns, not both.
    EXPECT_EQ(Manager().gameStatus, M3GameState::Playing);
}

TEST_F(EggMatchTurn, AStarsTargetFollowsTheScore) {
    for (const auto& [showScore, needed] : {std::pair(true, 30), {false, 2}}) {
        Start({.pieces = rowOfThree,
               .rules = R"(limit="5" star1="10" star2="30" star3="90000")",
               .targets = Format(R"(<Target type="4" count="2" showTheScore="{0}"/>)", showScore ? "true" : "false"),
               .kind = "Stars"});
        // With the score shown, the target becomes the points of the second star, 30; otherwise it
        // stays at 2 stars.
        EXPECT_EQ(Manager().levelData.TargetCounters[0].count, needed);
        Swap({2, 1}, {2, 2});
        EXPECT_EQ(attempt->wins, 1);
        EXPECT_EQ(Manager().stars, 2);
    }
}

TEST_F(EggMatchTurn, ALevelThatIsPlayedOutGoesOnAfterItsTargets) {
    Start({.pieces = rowOfThree,
           .rules = R"(limit="2")",
           .targets = R"(<Target type="5" count="3" notFinishUntilMoveOut="true"/>)"});
    Swap({2, 1}, {2, 2});
    // The three eggs are already collected here, but one of the two moves is left, and the win
    // comes only once it is spent.
    EXPECT_FALSE(attempt->Ended());
    attempt->PlayMove();
    EXPECT_EQ(attempt->wins, 1);
}

TEST_F(EggMatchTurn, SkippingTheFireworksPaysForTheSpareMoves) {
    Start({.pieces = rowOfThree, .rules = R"(limit="4")", .targets = R"(<Target type="5" count="3"/>)"});
    attempt->skipsWin = true;
    Swap({2, 1}, {2, 2});
    // One of four moves is used, so three are paid for. In whole numbers the bounds are 1500 / 4 =
    // 375 and 8997 / 4 = 2249.
    EXPECT_GE(LevelManager::Score - attempt->scoreAtGoal, 3 * 500 / 4);
    EXPECT_LE(LevelManager::Score - attempt->scoreAtGoal, 3 * 2999 / 4);
}

TEST_F(EggMatchTurn, TheClockRunsOutAndMarkedEggsAndBoostsWindItUp) {
    Start({.pieces = "0.0 .0.", .flow = "ddd ddd", .rules = R"(limitType="TIME" limit="3")"});
    const int before = Manager().levelData.limit;
    At(0, 0).GetItem()->DestroyItem();
    Manager().UseBoost(M3BoostType::ExtraMoves);
    // The destroyed egg adds 5 and the boost 30.
    EXPECT_EQ(Manager().levelData.limit, before + 5 + 30);
    // With at least 35 on the clock, the 8 seconds below would not reach the end.
    Manager().levelData.limit = 2;
    attempt->Run(8);
    EXPECT_EQ(attempt->losses, 1);
}

TEST_F(EggMatchTurn, APieceProtectedForTheMoveOutlastsAHitUntilTheTurnEnds) {
    Start({.pieces = "..... ..... ..0.. .0.0. ....."});
    const ItemRef kept = At(0, 4).GetItem();
    kept->dontDestroyOnThisMove = true;
    kept->DestroyItem();
    EXPECT_FALSE(kept->destroying);

    Item* copy = kept->DeepCopy();
    EXPECT_EQ(copy->GetColor(), kept->GetColor());
    copy->DestroyBehaviour();
    EXPECT_EQ(At(0, 4).GetItem(), kept.Get()) << "a copy does not own the square";

    Swap({2, 2}, {2, 3});
    // Reading the flag through kept also shows that the piece outlived the turn, since a reference
    // to a gone piece throws.
    EXPECT_FALSE(kept->dontDestroyOnThisMove);
}

TEST_F(EggMatchTurn, AReferenceToAPieceThatHasGoneIsAnErrorAndNeverAnotherPiece) {
    Start({.pieces = rowOfThree});
    const ItemRef matched = At(2, 1).GetItem(), kept = At(0, 0).GetItem();
    Swap({2, 1}, {2, 2});
    // The pool may already have handed the same object out again for the refill.
    EXPECT_FALSE(matched);
    EXPECT_THROW(std::ignore = matched->GetColor(), std::logic_error);
    // Get reports a gone piece as null, where the arrow operator throws.
    EXPECT_EQ(Manager().lastDraggedItem.Get(), nullptr);

    // Had this piece gone already, the checks after the reset would prove nothing about the
    // scene's end.
    ASSERT_TRUE(kept);
    attempt.reset();  // the scene goes, and every piece with it
    EXPECT_FALSE(kept);
    EXPECT_THROW(std::ignore = kept->GetColor(), std::logic_error);
}

}  // namespace
}  // namespace egg_match
