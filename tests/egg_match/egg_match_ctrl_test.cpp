/*
 * Plays the whole game through its windows, from the main screen into a level and back, by scripts
 * of presses, waits and expectations. Most tests call `Enter`, which stores level 2 and starts a
 * match, then win or disturb it with `MatchInTheMiddle`. They check what must hold between parts:
 * chances, coins, level numbers, pauses, and which of the board, a window or an advertisement's
 * card gets a press. `Status` and direct reads of `LevelManager::Instance` need a level that is
 * open.
 */
#include "egg_match/egg_match_ctrl.h"

#include <gmock/gmock.h>

#include "economy/factories/factory_mgr.h"
#include "egg_match/board_fixture.h"
#include "egg_match/boosts/boost_icon.h"
#include "egg_match/items/kinds/item_time_bomb.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

namespace egg_match {
namespace {

class EggMatchCtrlTest : public BoardTest {
protected:
    /// Launches the game with two chances and enters level 2, which is this one.
    void Enter(const TestLevel& level) {
        // The level is stored before `start`, and so are the preferences set: templates are read
        // once, so a later change could go unseen.
        Store(2, level);
        Play("set AD_IS_FIRST_OPEN int -1\nset EggMatchLevel int 2\nset EggMatchChance int 2\nstart");
        Play("wait 61");  // no interstitial is shown in the first minute
        Ctrl().StartMatch(true);
        Play("wait 2");
    }
    // The squares are named by column and row. The drag makes a line only on boards with a 0 at
    // (2, 1), (1, 2) and (3, 2), such as that of `oneMoveWin`.
    void MatchInTheMiddle() { Play("press Square_2_1\nmove Square_2_2 0.05\nrelease"); }

    static EggMatchCtrl& Ctrl() { return EggMatchCtrl::Instance(); }
    static M3GameState Status() { return LevelManager::Instance->gameStatus; }

    // The goal is three pieces, just what the one line of three gives.
    const TestLevel oneMoveWin{.pieces = "..... ..0.. .0.0. ..... .....", .targets = R"(<Target type="5" count="3"/>)"};
};

TEST_F(EggMatchCtrlTest, ChancesAreCappedAndNeededToEnter) {
    Play("start");
    Ctrl().StartMatch(true);
    Play("wait 0.2\nexpect visible Win_MsgTipWindow\nexpect hidden Win_Match3GameWindow");
    // Three is the most that can be held: 2 gives 2, then 3 more stop at 3 instead of 5, and a
    // further one changes nothing.
    for (const auto& [granted, held] : {std::pair(2, 2), {3, 3}, {1, 3}}) {
        Send::SendMsg<SendType::AddEggMatchChance>(granted);
        Play(Format("expect pref EggMatchChance = {0}", held));
    }
}

TEST_F(EggMatchCtrlTest, CoinsCountDoubleUpToTheLimitAndATenthBeyond) {
    Play("start");
    FactoryMgr::Instance().secondIncome = 100;
    JsonMgr::Instance().jsonInfo.ad_reward_mul = 0.666f;
    EXPECT_EQ(Ctrl().LimitGain(), 100.0 * 0.666f * 90);
    for (int match = 0; match < 29; ++match) Ctrl().AddGain(100);
    // The limit is 100 * 0.666 * 90, about 5994. Coins below it count double, so 29 times 100 give
    // 5800.
    EXPECT_EQ(Ctrl().gainGold, 5800);
    Ctrl().AddGain(100);
    // This gain crosses the limit and is split: 97 coins doubled fill the missing 194, and the
    // other 3 count a tenth, 0.3. The next 100 lie wholly beyond and add 10.
    EXPECT_NEAR(Ctrl().gainGold, 5994.3, 0.01);
    Ctrl().AddGain(100);
    EXPECT_NEAR(Ctrl().gainGold, 6004.3, 0.01);
}

TEST_F(EggMatchCtrlTest, AWinPassesOverUnusableLevels) {
    // Three ways for a level to be unusable: a jelly goal on a board without jelly, a single row
    // of ten squares, and a file with nothing in it. The win in level 2 therefore leads on to 6,
    // yet counts as one level passed.
    Store(3, {.kind = "JellyBlock"});
    Store(4, {.pieces = ".........."});
    WriteAsset("Levels/Level_5.xml", "<Level/>");
    Enter(oneMoveWin);
    MatchInTheMiddle();
    Play(
        "until visible Win_Match3GameCompleteWindow\nexpect pref EggMatchLevel = 6\nexpect pref EggMatchPassLevel = 1");
}

TEST_F(EggMatchCtrlTest, TheSearchForAUsableLevelEnds) {
    // `Enter` comes after this loop, because it writes level 2 again with a goal that one move can
    // meet.
    for (int level = 1; level <= EggMatchCtrl::maxLevel; ++level) Store(level, {.kind = "JellyBlock"});
    TestLevel level = oneMoveWin;
    level.kind = "JellyBlock";
    level.rules = R"(limit="3" star3="0")";
    Enter(level);
    MatchInTheMiddle();
    // With no usable level anywhere, the search goes round once and stops: 103 stands for level 3
    // again, a hundred numbers on.
    Play("until visible Win_Match3GameCompleteWindow\nexpect pref EggMatchLevel = 103");
    EXPECT_EQ(Ctrl().GetCurLevelID(), 3);
}

TEST_F(EggMatchCtrlTest, NextWithoutAChanceSaysWhyAndShowsTheWayBack) {
    Store(2, oneMoveWin);
    // One chance, not the two that `Enter` gives: the match uses it up, so the button for the next
    // level finds none.
    Play("set EggMatchLevel int 2\nset EggMatchChance int 1\nstart");
    Ctrl().StartMatch(true);
    Play("wait 2");
    MatchInTheMiddle();
    Play("until visible Win_Match3GameCompleteWindow\nwait 1.5\ntap btnOK\nwait 0.3\nexpect visible Win_MsgTipWindow");

    const Node& close = Find("Win_Match3GameCompleteWindow/Root/BG/btnExit");
    float largest = 0;
    // Twenty looks over one second, keeping the largest size, since a single look could fall
    // between two beats.
    for (int step = 0; step < 20; ++step) {
        Play("wait 0.05");
        largest = std::max(largest, close.LocalScale().x);
    }
    EXPECT_GT(largest, 1.1f) << "the close button beats";
    Play("until hidden Win_MsgTipWindow\ntap Root/BG/btnExit\nuntil visible Win_MainWindow");
    // The beat has to leave the button at its own size, or the window would open next time with it
    // enlarged.
    EXPECT_EQ(close.LocalScale().x, 1);
}

TEST_F(EggMatchCtrlTest, AMetGoalKeepsItsZeroAndGainsATickBesideIt) {
    TestLevel level = oneMoveWin;
    // The second goal of 99 stays unmet, so the level goes on and both slots can be looked at
    // after the match.
    level.targets =
        R"(<Target type="5" count="3"/><Target type="5" count="99"><Sprite icon="EggMatch/egg_1"/></Target>)";
    Enter(level);
    MatchInTheMiddle();
    Play(R"(
        wait 2
        expect visible Slot1/Check
        expect visible Slot1/Text
        expect text Slot1/Text 0
        expect hidden Slot2/Check
        expect visible Slot2/Text
    )");
    const Rect tick = *Interface::ScreenRect(Find("Slot1/Check"));
    const Rect count = *Interface::ScreenRect(Find("Slot1/Text"));
    // Two rectangles are apart if one ends before the other begins on either axis; edges that just
    // touch count as apart.
    const bool apart = tick.max.x <= count.min.x || count.max.x <= tick.min.x || tick.max.y <= count.min.y ||
                       count.max.y <= tick.min.y;
    EXPECT_TRUE(apart) << "the tick stands clear of the count";
}

TEST_F(EggMatchCtrlTest, WindowsDoNotOpenDuringTheFireworks) {
    Enter(oneMoveWin);
    MatchInTheMiddle();
    // The first round waits until the match has been judged a win. In later rounds the status has
    // already left `Playing`, so the clicks follow at once, all within the fireworks.
    for (const char* button : {"BtnInfo", "Boosts/Bomb", "BtnExit"}) {
        while (Status() == M3GameState::Playing) Play("wait 0.02");
        Find(button).Get<Button>().Click();
        EXPECT_EQ(Status(), M3GameState::PreWinAnimations) << button;
    }
    // After a long wait the win has been counted once: one level further, and one of the two
    // chances spent. A window opened over the fireworks could have changed the status and held
    // this up.
    Play(R"(
        until visible Win_Match3GameCompleteWindow
        wait 20
        expect pref EggMatchLevel = 3
        expect pref EggMatchChance = 1
    )");
}

TEST_F(EggMatchCtrlTest, CoinsAndWindowsThatOutliveTheLevelDoNothing) {
    Enter(oneMoveWin);
    MatchInTheMiddle();
    // Opens and closes a window while the coins of the match are still flying, so that both have
    // something left to finish when the level is gone.
    Play("wait 0.3\ntap Boosts/Bomb\nwait 0.3\ntap Win_Match3GameItemWindow/Root/BG/btnClose");
    EXPECT_GE(Find("EggMatchCoins").ChildCount(), 10);
    Find("BtnExit").Get<Button>().Click();
    // The new match starts before the old coins land. It takes the second chance from `Enter`.
    Ctrl().StartMatch(true);
    Play("wait 0.5");
    // The new level is still waiting for its opening popup, so nothing from the old window has set
    // it playing. Later the old coins must not have been added to the new game's gain.
    EXPECT_EQ(Status(), M3GameState::WaitForPopup);
    Play("wait 3");
    EXPECT_EQ(Ctrl().gainGold, 0);
}

TEST_F(EggMatchCtrlTest, EachGameLeavesBehindNoMoreThanTheFirst) {
    Enter(oneMoveWin);
    std::vector<int> nodesAfter;
    for (int game = 0; game < 3; ++game) {
        if (game > 0) {
            // Each match costs a chance, so one is given back before each further game.
            Send::SendMsg<SendType::AddEggMatchChance>(1);
            Ctrl().StartMatch(true);
            Play("wait 2");
        }
        MatchInTheMiddle();
        Play("wait 0.5");
        Find("BtnExit").Get<Button>().Click();
        // The wait lets effects and closing windows go before the nodes are counted.
        Play("wait 3\nuntil visible BtnMatch3");
        nodesAfter.push_back(engine::Scene::NodeCount());
    }
    // The measure is the count after the first game, not before it, so what that game loads and
    // keeps is allowed. Growth from game to game is not.
    EXPECT_THAT(nodesAfter, testing::Each(nodesAfter.front()));
}

TEST_F(EggMatchCtrlTest, AnAdvertisementEndsItsOwnPauseButNotAWindows) {
    Enter({.pieces = oneMoveWin.pieces, .rules = R"(limitType="TIME" limit="75")"});
    Play("expect text Moves/bg/Text TIME\nexpect hidden Boosts/ExtraMoves\nexpect visible Boosts/ExtraTime");
    // With no window open, the pause belongs to the advertisement alone, so closing it sets the
    // game playing again.
    Ctrl().ShowInter();
    Play("wait 0.8");
    EXPECT_EQ(Status(), M3GameState::Pause);
    Play("ad close");
    EXPECT_EQ(Status(), M3GameState::Playing);

    Play("wait 5\ntap BtnInfo\nwait 0.5");
    // The clock has run for some seconds, so it is set back to a known value, 75 seconds, shown as
    // 01:15. If the closed advertisement also ended the window's pause, three more seconds would
    // show in the text.
    LevelManager::Instance->levelData.limit = 75;
    Ctrl().ShowInter();
    Play("wait 0.5\nad close\nwait 3\nexpect text Limit 01:15");
    EXPECT_EQ(Status(), M3GameState::Pause);
}

TEST_F(EggMatchCtrlTest, APressOnAnAdvertisementsCardNeverReachesTheBoard) {
    Enter(oneMoveWin);
    MatchInTheMiddle();
    while (Status() != M3GameState::PreWinAnimations) Play("wait 0.02");
    // The idle ring ran out just after the winning move: the card comes up over the fireworks, and once it is in the
    // player presses it.
    Ctrl().ShowInter();
    // One tap lands on an open place and one on the close button. On the bare screen either would
    // have cut the fireworks short and set `skipWin`.
    Play("until visible AdCard/Card/btnClose 1\nwait 0.8\ntap 375,700\ntap AdCard/Card/btnClose");
    EXPECT_FALSE(LevelManager::Instance->skipWin) << "neither press was meant for the fireworks";
    EXPECT_EQ(Status(), M3GameState::PreWinAnimations);
    Play("until visible Win_Match3GameCompleteWindow 30");
}

TEST_F(EggMatchCtrlTest, APressThatBeganOnTheBoardIsNotTakenByACardThatOpensMeanwhile) {
    Enter(oneMoveWin);
    Play("press Square_2_1");
    Ctrl().ShowInter();
    // The press began on the board before the card was up, so letting go over the close button
    // belongs to neither: the card stays open and no swap is made. A fresh tap afterwards does
    // close it.
    Play("wait 0.3\nmove AdCard/Card/btnClose 0.2\nrelease\nwait 0.3");
    EXPECT_TRUE(Find("AdCard").ActiveInTree()) << "the release did not close the card";
    EXPECT_EQ(LevelManager::Instance->moveID, 0) << "nor did the drag swap under it";
    Play("tap AdCard/Card/btnClose\nwait 0.5");
    EXPECT_EQ(Status(), M3GameState::Playing);
}

// The idle ring ran out as the player swapped: the swap was meant for the board, before the card could be seen.
TEST_F(EggMatchCtrlTest, ASwapMadeAsAnUnaskedCardComesIsTheBoardsAndItsTurnWaitsUnderTheCard) {
    // Six pieces are asked for, twice what one match gives, so the level is still being played
    // once the card is closed.
    Enter({.pieces = oneMoveWin.pieces, .targets = R"(<Target type="5" count="6"/>)"});
    Ctrl().ShowInter();
    // A tenth of a second is too short for the card to be in, so the drag still reaches the board.
    // The later wait lets the card take over and pause the turn.
    Play("wait 0.1");
    MatchInTheMiddle();
    Play("wait 0.8");
    EXPECT_EQ(LevelManager::Instance->moveID, 1) << "the swap was made";
    EXPECT_EQ(Status(), M3GameState::Pause) << "and the board waits while the card is up";
    Play("tap AdCard/Card/btnClose\nwait 0.5");
    EXPECT_EQ(Status(), M3GameState::Playing);
}

TEST_F(EggMatchCtrlTest, TheFirstSwapAfterACardIsClosedIsTheBoards) {
    Enter(oneMoveWin);
    Ctrl().ShowInter();
    Play("until visible AdCard/Card/btnClose 1\nwait 0.8");
    EXPECT_EQ(Status(), M3GameState::Pause);
    // A second tap on the close button while the card fades is still the card's; the board is the game's at once.
    Play("tap AdCard/Card/btnClose\nwait 0.05\ntap AdCard/Card/btnClose\nwait 0.05");
    // Without this check the test could pass with the card already gone, and would say nothing
    // about a swap made under a fading one.
    ASSERT_TRUE(Find("AdCard").ActiveInTree()) << "the card is still fading";
    MatchInTheMiddle();
    // The win shows that the first drag counted, with no press lost to the card.
    Play("until visible Win_Match3GameCompleteWindow 30\nexpect pref EggMatchChance = 1");
}

TEST_F(EggMatchCtrlTest, ARetryAfterABombWindsTheBombUpAndAddsNoMoves) {
    Enter({.pieces = "..... ..0.. .0.0. ..... T...."});
    // The cast to a reference throws if the piece at (0, 4) is not a bomb, so a wrong board fails
    // here.
    auto& bomb = dynamic_cast<itemTimeBomb&>(*LevelManager::Instance->GetSquare(0, 4)->GetItem());
    // One turn is left, so the next match sets the bomb off.
    bomb.timer = 1;
    MatchInTheMiddle();
    // The limit starts at 20 and the match costs one, so 19 after the retry means that no moves
    // were added. The finished advertisement brings the chances from 1 back to 2.
    Play(R"(
        until visible BG_Lose
        wait 0.5
        expect text BG_Lose/title "BOMB EXPLOADED"
        expect pref EggMatchChance = 1
        tap btnRetry
        ad finish
        expect pref EggMatchChance = 2
        expect text Limit 19
    )");
    // The same bomb is still on the board and is wound up to 5, not to the 2 it was given by the
    // level.
    EXPECT_EQ(bomb.timer, 5);
    EXPECT_EQ(Status(), M3GameState::Playing);
}

TEST_F(EggMatchCtrlTest, DamagedNumbersStillLeadToAPlayableLevel) {
    Play("set EggMatchLevel int -7\nset EggMatchChance int -9\nstart");
    Send::SendMsg<SendType::AddEggMatchChance>(1);
    Ctrl().StartMatch(true);
    Play("until visible Root/mask/Finger");
    // A stored -9 counts as no chances, so one more gives 1 and not -8. It is still there once the
    // level with the finger is open.
    EXPECT_EQ(Ctrl().MatchChance(), 1);
}

TEST_F(EggMatchCtrlTest, BoostStocksAreWholeNumbersThatStayOffTheCloud) {
    Play("set Match3GameBoost_Bomb int 2\nstart");
    EXPECT_EQ(BoostIcon::BoostCount(M3BoostType::Bomb), 2);
    BoostIcon::AddBoostCount(M3BoostType::Bomb, 3);
    BoostIcon::AddBoostCount(M3BoostType::FreeMove, 3);
    EXPECT_EQ(platform::Prefs().GetInt("Match3GameBoost_Bomb"), 5);
    // No stock of this boost was stored before, so a missing number counts as 0 and 3 are held.
    EXPECT_EQ(platform::Prefs().GetInt("Match3GameBoost_FreeMove"), 3);
    // The search is for the common start of the names, so no boost's stock may appear in the cloud
    // data, whichever boost it is.
    EXPECT_THAT(CloudSaveMgr::Instance().GetDataJson(), testing::Not(testing::HasSubstr("Match3GameBoost")));
}

}  // namespace
}  // namespace egg_match
