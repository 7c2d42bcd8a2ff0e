/*
 * Plays the windows that hand out prizes and cards: the two wheels, the manager draw, the floor
 * cards and the random eggs, along with the advertisements that pay for many of their turns. Each
 * test seeds saved values or assets first, starts the game, and then taps through a window by
 * script. Results are read from labels, managers and the wallet. Much of the care goes into
 * timing: second taps, closed windows and presses that land while an advertisement comes or goes.
 */
#include <gmock/gmock.h>

#include <set>

#include "economy/cards/floor_card_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/spin/spin_mgr.h"
#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/tools/ac_num_mgr.h"
#include "platform/local/local_platform.h"
#include "services/ads/zt_ad_mgr.h"
#include "support/game_test.h"
#include "windows/breeds/floor_card_window.h"
#include "windows/breeds/random_egg_window.h"
#include "windows/managers/manager_info_window.h"
#include "windows/managers/manager_spin_window.h"
#include "windows/spin/spin_surge_window.h"

namespace {

/// A factory of three lines, with every feature open.
class CardWindowsTest : public GameTest {
protected:
    // The seeds must come first, because threeOpenLines contains the start line and the game reads
    // its save from there on.
    void Start(std::string_view seeds = {}) {
        Play(seeds);
        Play(threeOpenLines);
    }

    void StartWithManager() { Start("set 1_MgrCardIsUnlock int 1\nset 1_MgrCardLv int 1"); }

    /// A wheel that can only stop on its second segment.
    void StartWithPrize(std::string_view prize) {
        // The prize fills two columns, type and value, so it carries a tab of its own, as in
        // "Diamond\t7". The other two segments have probability 0. The table is written before the
        // start so that the game loads this one.
        WriteAsset("refdata/spin.txt", Format("Wheel\nIndex\tRewardType\tValue\tProbability\n"
                                              "1\tCoin\t1\t0\n2\t{0}\t1\n3\tCoin\t1\t0\n",
                                              prize));
        Start();
        Play("tap BtnSpin\nwait 0.5");
    }

    /// Stops in the moment between the end of the advertisement and its reward.
    void WatchAd() {
        // The half second lets the card come up, so that there is an advertisement to finish. The
        // 0.02 seconds afterwards let the game notice the end without reaching the reward.
        Play("wait 0.5");
        ASSERT_TRUE(platform::Local().ads.Finish());
        Play("wait 0.02");
    }

    void OfferEgg(const RandomEggOffer& offer) {
        RandomEggWindow::OpenWindow(offer);
        Play("until visible Root/Animal 4");
    }

    static std::string Text(std::string_view path) { return Find(path).Get<Label>().Text(); }
    static CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }
};

TEST_F(CardWindowsTest, NoLabelOnEitherWheelReadsUpsideDownHoweverItIsTurned) {
    Start();
    std::vector<std::string> upsideDown;
    for (const std::string window : {"SpinWindow", "SpinSurgeWindow"}) {
        Play("open " + window + "\nwait 0.5");
        Node& wheel = Find("Win_" + window + "/Root/BG/spinBg");
        // Steps of 7.5 degrees give 48 positions for each wheel.
        for (float turn = 0; turn < 360; turn += 7.5f) {
            wheel.SetLocalEuler({0, 0, turn});
            // Gives the window a frame to adjust its labels to the new turn before they are
            // judged.
            Play("wait 0.02");
            for (int segment = 0; segment < wheel.ChildCount(); ++segment) {
                const Node& label = wheel.Child(segment).At("Text");
                // An upward direction that points down has a negative y. The margin of 0.03 lets a
                // label lie on its side, tipped by less than two degrees, without counting as
                // upside down.
                if (label.ActiveInTree() && label.Up().y < -0.03f) {
                    upsideDown.push_back(Format("{0} turned {1}: {2}", window, turn, label.Path()));
                }
            }
        }
        WindowMgr::CloseWindow(window);
        Play("wait 0.5");
    }
    EXPECT_THAT(upsideDown, testing::IsEmpty());
}

TEST_F(CardWindowsTest, TheWheelStopsOnThePrizeAndADiamondPrizeLeavesItOpen) {
    StartWithPrize("Diamond\t7");
    for (int turn = 1; turn <= 2; ++turn) {
        // The second tap falls while the wheel is already turning and must not buy another turn:
        // the total is 7 after the first round and 14 after the second. The second round also
        // needs the wheel to have stayed open.
        Play("tap layout/btnHire\nad finish\ntap layout/btnHire\nwait 10");
        EXPECT_EQ(Wallet().Diamond(), 7 * turn);
        // The winning segment stands at the top when its own up direction is the screen's.
        EXPECT_NEAR(Find("spinBg/spin2").Up().y, 1, 1e-4);
    }
    EXPECT_GT(Audio::PlayCount("Sound/wheelTick"), 24);
    // The table has three rows, so a fourth segment must stay hidden. A diamond prize also leads
    // to no surge window.
    Play("expect hidden spinBg/spin4\nexpect hidden Win_SpinSurgeWindow\ntap Win_SpinWindow/Root/BG/btnClose");
    EXPECT_FALSE(WindowMgr::IsOpen("SpinWindow"));
}

// On a fifth counted turn a draw is due as well, and waits until the manager won has been seen.
TEST_F(CardWindowsTest, TheWheelShowsWhichManagerWasWon) {
    StartWithPrize("MgrCard\t1");
    // The round without a draw comes first, because it leaves the wheel uncovered for the next
    // one.
    for (const bool drawDue : {false, true}) {
        SCOPED_TRACE(drawDue);
        // One short of the number needed, so the turn below completes it.
        if (drawDue) SpinMgr::Instance().SetSpinCount(SpinMgr::canGetMgrCardSpinCount - 1);
        Play("tap layout/btnHire\nad finish\nuntil visible shine 4");
        const std::string name = Text("prize/txtCount");
        const auto owned = ManagerCardMgr::Instance().CanUseCardList();
        // The name on the prize must belong to a manager the player can use by now, so the win is
        // recorded before its card is closed.
        EXPECT_TRUE(std::ranges::any_of(owned, [&](const auto* card) { return card->refCard->Name == name; }));
        ASSERT_TRUE(WindowMgr::IsOpen<ManagerInfoWindow>());
        EXPECT_EQ(Text("Win_ManagerInfoWindow/Root/BG/title"), name);
        // Long enough for a due draw to open by mistake over the manager's card.
        Play("wait 3");
        EXPECT_FALSE(WindowMgr::IsOpen<ManagerSpinWindow>());
        // The wheel's title would stand out above the smaller card's.
        const CanvasGroup* wheel = Find("Win_SpinWindow/Root").Peek<CanvasGroup>();
        EXPECT_TRUE(wheel && wheel->alpha == 0) << "the wheel is drawn under the card";
        Play("tap Win_ManagerInfoWindow/Root/BG/btnClose\nwait 0.5");
        // The draw follows only in the round that set the count, and only after the card is
        // closed.
        EXPECT_EQ(WindowMgr::IsOpen<ManagerSpinWindow>(), drawDue);
        EXPECT_TRUE(wheel && wheel->alpha == 1) << "the wheel is back";
    }
}

TEST_F(CardWindowsTest, ATurnThatWasEarnedIsGivenEvenIfTheWheelIsClosedJustBeforeIt) {
    StartWithPrize("Diamond\t7");
    Play("tap layout/btnHire");
    WatchAd();
    // The advertisement's card still fades over the wheel, so no finger reaches it in this moment.
    Find("Win_SpinWindow/Root/BG/btnClose").Get<Button>().Click();
    ASSERT_FALSE(WindowMgr::IsOpen("SpinWindow"));
    // The wheel's window is gone, but the turn already paid for is still played out, and its 7
    // diamonds arrive once.
    Play("until visible shine 4\nwait 5");
    EXPECT_EQ(Wallet().Diamond(), 7);
}

TEST_F(CardWindowsTest, ATapAimedAtTheAdvertisementsCloseButtonJustTooLateStaysOffTheHud) {
    Start();
    ZTAdMgr::Instance().ShowRewardAD(ADType::Spin, [] {});
    Play("until visible AdCard/Card/btnClose 1");
    const Vec2 centre = Interface::ScreenCentre(Find("AdCard/Card/btnClose")).value();
    // The script measures y from the top and ScreenCentre from the bottom, so y is flipped: on a
    // screen 1000 high, 900 becomes 100. It is worked out now, while the button is still there to
    // be found.
    const std::string adClose = Format("{0},{1}", centre.x, Screen::Size().y - centre.y);

    // The advertisement ends by itself, and the finger comes down on its close button a frame later.
    while (platform::Local().ads.Showing()) Play("wait 0.01");
    Play("tap " + adClose + "\nwait 2");
    // Shows that a HUD button does lie under that point. Otherwise the closed window below would
    // prove nothing.
    EXPECT_EQ(Interface::ButtonAt(centre), &Find("BtnFarmBuild").Get<Button>());
    EXPECT_FALSE(WindowMgr::IsOpen("FarmWindow"));
}

TEST_F(CardWindowsTest, APressAsAnInterstitialComesUpIsTheGamesAndTheCardTakesTheNextOnes) {
    WriteAsset("SDKBundle/Settings.xml", R"(<SDKBundleSettings enableOpenIntervalTime="false"/>)");
    Start();
    // Gives a place on the screen instead of a node, so that a tap there goes to whatever takes
    // presses at that point, be it the card or the game.
    const auto pointAt = [](std::string_view path) {
        const Vec2 centre = Interface::ScreenCentre(Find(path)).value();
        return Format("{0},{1}", centre.x, Screen::Size().y - centre.y);
    };
    // Both places are taken before a card is up, as a player aiming at the buttons would have seen
    // them.
    const std::string spin = pointAt("BtnSpin");
    const std::string missions = pointAt("BtnTask");
    const auto interstitial = [] { ZTAdMgr::Instance().ShowInterstitialAD("Reborn", true); };

    // The card comes up between two presses: the second was aimed at the wheel's button, where the card's close
    // button lands.
    interstitial();
    Play("until visible AdCard 1\nwait 0.2\ntap " + spin + "\nwait 0.5");
    EXPECT_TRUE(WindowMgr::IsOpen("SpinWindow")) << "the player could not have seen the card yet";
    EXPECT_TRUE(platform::Local().ads.Showing());
    // Clicked directly, because the card is still up and would take a tap.
    Find("Win_SpinWindow/Root/BG/btnClose").Get<Button>().Click();
    Play("wait 1");

    // Once it is in, the card has the presses.
    Play("tap " + missions + "\nwait 0.5");
    // By now the card has been visible for about 1.7 seconds, and the button beneath it gets
    // nothing.
    EXPECT_FALSE(WindowMgr::IsOpen("MissionWindow"));
    Play("tap AdCard/Card/btnClose\nwait 0.5\nexpect hidden AdCard");

    // A press held from its first moments finishes where it began.
    interstitial();
    // The finger goes down at 0.3 seconds and lifts at 0.7. The press belongs to whoever had it at
    // the start, so the mission button still gets its click.
    Play("until visible AdCard 1\nwait 0.3\npress " + missions + "\nwait 0.4\nrelease\nwait 0.5");
    EXPECT_TRUE(WindowMgr::IsOpen("MissionWindow"));
    EXPECT_TRUE(platform::Local().ads.Showing());
    Play("tap AdCard/Card/btnClose\nwait 0.5");
    Find("Win_MissionWindow/Root/BG/btnClose").Get<Button>().Click();
    Play("wait 1");

    // A card the player asked for has the presses from the start.
    ZTAdMgr::Instance().ShowRewardAD(ADType::Spin, [] {});
    // There is no wait between the card and the tap here, unlike the interstitial, which let a
    // press through after 0.2 seconds.
    Play("until visible AdCard 1\ntap " + missions + "\nwait 0.5");
    EXPECT_FALSE(WindowMgr::IsOpen("MissionWindow"));
}

TEST_F(CardWindowsTest, TheSurgePaysTheMultiplierUnderThePointerOncePerOpening) {
    Start();
    for (int opening = 0; opening < 4; ++opening) {
        const double before = Wallet().Gold();
        SpinSurgeWindow::OpenWindow(RewardType::Coin, 1000);
        // The last tap comes when the prize is already shown. If it paid again, the difference in
        // gold below would be too large.
        Play("wait 10\ntap layout/btnSpin\nad finish\nuntil visible shine 4\ntap layout/btnSpin");
        const std::string shown = Text("txtMul");
        for (const auto& segment : Find("Win_SpinSurgeWindow/Root/BG/spinBg").Children()) {
            // Compares two truths, so it fails both when the segment at the top has another text
            // and when a segment with the shown text is elsewhere. An up of 0.99 allows about 8
            // degrees of tilt.
            EXPECT_EQ(segment->Up().y > 0.99f, segment->Get<Label>("Text").Text() == shown);
        }
        Play("until hidden Win_SpinSurgeWindow 3\nwait 7");
        // The first character of the label is not part of the number. A multiplier of 3 must bring
        // exactly 3000 gold.
        EXPECT_EQ(Wallet().Gold() - before, 1000 * ParseDouble(shown.substr(1)).value());
    }
}

TEST_F(CardWindowsTest, ADrawKeepsItsBestCardBackAndEndsAfterThreePicks) {
    StartWithManager();
    // Turns one card, closes the manager's window that it opens, and returns the grade written on
    // the card's face.
    const auto pick = [this](int slot) {
        Play(Format("tap managers/card{0}\nuntil visible Win_ManagerInfoWindow 2\nwait 0.5", slot));
        Play("tap Win_ManagerInfoWindow/Root/BG/btnHire\nwait 0.3");
        return Text(Format("managers/card{0}/BG/txtName", slot));
    };
    // Twelve draws take each of the three slots first four times, so a better card cannot hide
    // behind one place or one lucky draw.
    for (int draw = 0; draw < 12; ++draw) {
        ManagerSpinWindow::OpenWindow(ManagerCardRewardType::Spin);
        Play("wait 0.4");
        EXPECT_EQ(pick(draw % 3 + 1), "Rare");
        Play("tap btnDown/btnCollect\nwait 0.3");
    }

    ManagerSpinWindow::OpenWindow(ManagerCardRewardType::Spin);
    Play("wait 0.4");
    // A multiset, because two of the picks have the same grade and the order in which they come
    // does not matter.
    std::multiset<std::string> won{pick(1)};
    for (const int slot : {2, 3}) {
        // The tap on card 1, which is already turned, must not use up the pick just earned. The
        // buttons stay hidden until that pick is made.
        Play("wait 10\ntap btnDown/btnAD\nad finish\ntap managers/card1\nexpect hidden btnDown");
        won.insert(pick(slot));
    }
    // Two picks are Rare and the remaining one matches the card on display, so the best card does
    // come within three picks.
    EXPECT_EQ(won, (std::multiset<std::string>{"Rare", "Rare", Text("managerCardSpin/BG/txtName")}));
    Play("expect hidden btnDown/btnAD\nexpect visible btnDown/btnCollect");
}

TEST_F(CardWindowsTest, ACardMissionPaysWithADraw) {
    Play(Format("set MissionType_0 int {0}", static_cast<int>(MissionType::PlayTimeMgrCard)));
    // Progress of 9999 against a target of 1 makes the mission ready to collect as soon as the
    // game starts.
    Play("set MissionTarget_0 string 1\nset MissionCur_0 string 9999\nset MissionReward_0 int 5");
    StartWithManager();
    Play(R"(
        tap BtnTask
        wait 0.5
        tap btnCollect_card
        wait 1.2
        tap managers/card1
        until visible Win_ManagerInfoWindow 2
    )");
    EXPECT_TRUE(WindowMgr::IsOpen<ManagerSpinWindow>());
    // The seeded reward of 5 must not be paid out as diamonds: the draw is the whole payment.
    EXPECT_EQ(Wallet().Diamond(), 0);
}

TEST_F(CardWindowsTest, AllFourFloorCardsCanBeTurnedAndAnyOfThemClaimedOnce) {
    Start();
    std::vector<bool> unlocks;
    // Keeps every call with its argument, so an extra call shows up as well as a wrong one.
    const auto unlock = [&unlocks](bool watchedAd) { unlocks.push_back(watchedAd); };
    FloorCardWindow::OpenWindow(5, unlock);
    EXPECT_EQ(unlocks, std::vector{false}) << "a lower floor has no pick";

    FloorCardWindow::OpenWindow(6, unlock);
    // The first card is free. Each of the other three costs an advertisement, and after the fourth
    // the button for more is gone.
    Play("wait 0.5\ntap cardStage01/cards/card1");
    for (int card = 2; card <= 4; ++card) {
        Play(Format("wait 10\ntap BtnLayout/btnAds\nad finish\ntap cardStage01/cards/card{0}", card));
    }
    Play("wait 1\nexpect hidden BtnLayout/btnAds");
    // The claim is to be made with the +60% card, so another one is picked when the second stage
    // opens on a lesser card.
    if (Text("cardStage02/card/txtProfit") != "+60%") Play("tap cardStage02/cards/card3");
    // The second tap may find the button gone. If it still lands, it must not unlock the floor
    // again.
    Play("tap btnClaim\ntap? btnClaim\nwait 1");
    EXPECT_EQ(unlocks, (std::vector{false, true}));
    EXPECT_EQ(FloorCardMgr::Instance().GetInfo(6)->FloorCardProfit(), 0.6f);
}

TEST_F(CardWindowsTest, AnEggIsComparedWithTheAnimalOfAnEarlierEgg) {
    // Floor 2 starts with card 17 and a factor of 1.1, which the window shows as +10%.
    Start("set 2_FloorCardID int 17\nset 2_FloorCardExtraProfit float 1.1");
    const double income = FactoryMgr::Instance().GetFloorInfo(2)->GetSecondIncome();
    OfferEgg({.floorID = 2, .cardID = 22, .rare = RandomEggRare::Legendary, .profit = 1.5f});
    EXPECT_EQ(Text("txtOldGrade"), "Rare");
    EXPECT_EQ(Text("txtOldProfit"), "+10%");
    Play("expect visible FX_Grade01\nexpect hidden FX_Grade02\nexpect visible btnOK/Image");

    // Closing the advertisement early leaves card 17 in place; only the finished one brings card
    // 22.
    Play("tap Btn/btnOK\nad close\nexpect pref 2_FloorCardID = 17\nwait 10\ntap Btn/btnOK\nad finish\nwait 2");
    Play("expect pref 2_FloorCardID = 22\nexpect pref RandomEggFreeCount = 2\nexpect hidden Win_MainWindow/mask");
    const double now = FactoryMgr::Instance().GetFloorInfo(2)->GetSecondIncome();
    // The factor rises from 1.1 to 1.5, so the income must grow, and the window must show the new
    // figure.
    EXPECT_GT(now, income);
    EXPECT_EQ(Text("txtNewIncome"), AcNumMgr::ACNum(now) + "/s");
}

TEST_F(CardWindowsTest, AnEggIsTakenOnceHoweverOftenItsAdvertisementIsAskedFor) {
    Start();
    OfferEgg({.floorID = 1, .cardID = 12, .profit = 1.05f});
    Play("tap Btn/btnOK");
    WatchAd();
    // A direct click gets past the covering card, at the moment when the first advertisement is
    // over but its egg not yet given.
    Find("Btn/btnOK").Get<Button>().Click();  // under the advertisement's card as it fades
    Play("wait 10");
    EXPECT_EQ(FloorCardMgr::Instance().GetInfo(1)->FloorCardProb(), 0.5f);
    Play("expect pref 1_FloorCardID = 12\nexpect hidden Win_MainWindow/mask");
}

TEST_F(CardWindowsTest, AnEggAnsweredBeforeItsGuideCostsOneAcceptanceAndLeavesNoGuideBehind) {
    Start();
    OfferEgg(
        {.floorID = 1, .cardID = 16, .rare = RandomEggRare::Epic, .profit = 1.25f, .isFree = true, .isGuide = true});
    // No advertisement is needed for a free egg, so two quick taps could both take it. The wait
    // leaves time for a guide to appear after its egg is gone.
    Play("tap Btn/btnOK\ntap? Btn/btnOK\nwait 2\nexpect pref RandomEggFreeCount = 1");

    OfferEgg({.floorID = 3, .cardID = 12, .profit = 1.05f, .isFree = true});
    Play("wait 1\nexpect hidden Root/Guide\nexpect hidden imgGrade\ntap Btn/btnNo\nwait 0.3");
    // An ID of 0 means the floor still has no card, so refusing left it alone.
    EXPECT_EQ(FloorCardMgr::Instance().GetInfo(3)->FloorCardID(), 0);
    // The refusal starts the wait for the next egg afresh: less than the 0.3 seconds played since
    // then has been counted.
    EXPECT_LT(RandomEggMgr::Instance().curRandomEggTime, 0.3f);
}

TEST_F(CardWindowsTest, NoEggComesWhileFloorCardsAreSwitchedOff) {
    WriteAsset("Json/Yolkmere.json", R"({"DefaultValues": {"floor_card_enable": false}, "ABtests": {"A": {}}})");
    Start();
    // Two minutes pass without an egg being offered.
    Play("wait 122");
    EXPECT_FALSE(RandomEggMgr::Instance().inShowRandomEgg);
    // Opening the window directly must fail too, so the switch holds for the window itself and not
    // just for the timer.
    RandomEggWindow::OpenWindow({.floorID = 1, .cardID = 12});
    EXPECT_FALSE(WindowMgr::IsOpen<RandomEggWindow>());
}

}  // namespace
