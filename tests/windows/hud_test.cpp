/*
 * Plays the game through short scripts and checks what its main window shows, opens and pays: the
 * bonus bubble, the tips in the left column, the top bar, the side columns and the dock. Scripts
 * passed to Play move time and touches forward, and between them the test bodies read and change
 * the managers' singletons directly, so the order of the two matters. Fixtures that need their own
 * screen size or saved values set them before the game starts. The bubble tests turn drawn
 * pictures and texts into screen boxes and compare these with the boards beneath. Screen points
 * run y up in the code but y down in scripts, hence the many subtractions from the screen height.
 */
#include <fmt/core.h>

#include <set>

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/core/input.h"
#include "engine/ui/active_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "factory_scene/boards/factory_ui.h"
#include "factory_scene/boards/floor_ui.h"
#include "factory_scene/effects/btn_time_proxy.h"
#include "factory_scene/effects/fly_reward_proxy.h"
#include "factory_scene/effects/fx_coin_proxy.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "factory_scene/effects/gain_coin_ctrl.h"
#include "factory_scene/effects/new_chicken_window.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/pool/object_pool.h"
#include "framework/settings/settings_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/window_mgr.h"
#include "support/game_test.h"
#include "windows/hud/fly_reward_window.h"
#include "windows/hud/guide_finger.h"
#include "windows/hud/top_data_window.h"
#include "windows/offline/offline_window.h"
#include "windows/research/upgrade_window.h"
#include "windows/tips/gold_item_window.h"
#include "windows/tips/tip_gift_window.h"

namespace {

/// The wallet rounds to whole coins, which may change the last digit shown.
bool WasPaid(const std::string& shown, double gold) {
    // A wallet of 1000 may stand for an amount between 999.5 and 1000.5, so the text of either end
    // is accepted. Texts are compared because a window shows its amount only in shortened form.
    return shown == AcNumMgr::ACNum(gold - 0.5) || shown == AcNumMgr::ACNum(gold + 0.5);
}

/// A factory of three lines, with every feature open.
class HudTest : public GameTest {
protected:
    void SetUp() override { Play(threeOpenLines); }

    static double Gold() { return CurrencyMgr::Instance().Gold(); }
    static std::string Text(std::string_view path) { return Find(path).Get<Label>().Text(); }
    static TipGift& Gifts() { return TipMgr::Instance().tipGift; }
    // at() throws for an index past the list, while the cast is unchecked: it relies on this group
    // holding nothing but TipGiftInfo.
    static TipGiftInfo* Gift(int index) { return static_cast<TipGiftInfo*>(Gifts().infoList.at(index).get()); }

    // The first wait lets the tip's row settle, as a row that has just moved takes no press for a
    // moment. The second gives the window time to open before a test reads its texts or taps its
    // buttons.
    void OpenFirstTip() { Play("wait 0.5\ntap BtnInformation\nwait 0.5"); }
};

// The bubble has to appear between 58 and 61 seconds after the set-up. Left alone, it must still
// be there 29 seconds later and be gone by 33.
TEST_F(HudTest, TheBubbleComesAfterAMinuteAndLeavesWhenIgnored) {
    Play(R"(
        wait 58
        expect hidden Root/FlyReward
        until visible Root/FlyReward 3
        wait 29
        expect visible Root/FlyReward
        until hidden Root/FlyReward 4
    )");
}

TEST_F(HudTest, EachBonusOfTheBubbleIsPaidOnlyForAWholeAdvertisement) {
    FlyRewardProxy& bubble = Find("Root/FlyReward").Get<FlyRewardProxy>();
    const FactoryMgr& factories = FactoryMgr::Instance();
    // Each type must be taken before its bonus runs. The bubble draws its own type, and a bonus
    // already running is not drawn, so a second take of Boost or AutoCollect would keep the loop
    // below going for ever.
    const auto take = [&](FlyRewardType type, const std::string& button, auto isPaid) {
        do {
            bubble.Show();
        } while (bubble.curRewardType != type);
        const std::string tap = "tap Win_FlyRewardWindow/Root/BG/" + button;
        // The first advertisement is broken off and must pay nothing. The window has to stay open
        // after that, because the same button is tapped again for the advertisement that is
        // watched to its end.
        Play("wait 2\ntap FlyReward/Button\nwait 0.5\n" + tap + "\nad close");
        EXPECT_FALSE(isPaid()) << button;
        Play(tap + "\nad finish\nuntil hidden Win_FlyRewardWindow 1");
        EXPECT_TRUE(isPaid()) << button;
    };

    take(FlyRewardType::Coin, "btnCollect", [] { return Gold() > 0; });
    // With a secondIncome of 10 the offer comes to 10 * 300 * 0.666 = 1998 coins. The margin of 1
    // takes up the wallet's rounding to whole coins.
    EXPECT_NEAR(Gold(), factories.secondIncome * 300 * 0.666f, 1);
    // This count has to come straight after the coin bonus, while the icons are still flying.
    // Running() leaves out icons that exist but are not in flight.
    EXPECT_GT(std::ranges::count_if(Find("SystemCanvas").FindAllBelow<FxCoinProxy>(),
                                    [](const auto& icon) { return icon->Running(); }),
              0)
        << "the cash is seen on its way to the top bar";
    take(FlyRewardType::Boost, "btnBoost", [&] { return factories.boostOpen; });
    take(FlyRewardType::AutoCollect, "btnAutoCollect", [&] { return factories.autoCollect; });
    Play("expect visible TimeProgress/Boost\nexpect visible TimeProgress/AutoCollect");

    // Boost and AutoCollect both run by now, so Coin is the one type left to draw. Ten draws make
    // it unlikely that a wrong choice slips by unseen.
    for (int i = 0; i < 10; ++i) {
        bubble.Show();
        EXPECT_EQ(bubble.curRewardType, FlyRewardType::Coin) << "a running bonus is not offered";
    }
}

TEST_F(HudTest, ATapWhileAnAdvertisementIsOnItsWayDoesNotPayTwice) {
    // Presses the advertisement button, then the window's other button before the advertisement
    // has ended. That second button pays at once, and the end of the advertisement must add
    // nothing to it. Click() goes straight to the button, so the result does not hang on whether a
    // touch could reach it. The wait of 2.5 seconds covers the time for which a gift's btnOK is
    // still hidden.
    const auto clickDuringAd = [&](const std::string& window, const std::string& other) {
        Play("wait 2.5\ntap " + window + "/Root/BG/btnAD");
        // Read anew for each window, since the second one starts with the coins that the first has
        // paid.
        const double before = Gold();
        Find(window + "/Root/BG/" + other).Get<Button>().Click();
        const double paid = Gold();
        EXPECT_GT(paid, before) << window;
        Play("ad finish");
        EXPECT_EQ(Gold(), paid) << window;
    };
    OfflineWindow::OpenWindow(300);
    clickDuringAd("Win_OfflineWindow", "btnClose");
    TipGiftWindow::OpenWindow(Gift(0));
    clickDuringAd("Win_TipGiftWindow", "btnOK");
}

TEST_F(HudTest, ACashGiftPaysWhatItShows) {
    Gifts().Show(Gift(0));
    OpenFirstTip();
    // Just after opening, the window offers no btnOK yet. Leaving by btnClose must not pay the
    // gift.
    Play("expect hidden Win_TipGiftWindow/Root/BG/btnOK\ntap Win_TipGiftWindow/Root/BG/btnClose");
    EXPECT_EQ(Gold(), 0);

    for (const std::string button : {"btnOK", "btnAD"}) {
        // Starting from an empty wallet makes the whole of Gold() the gift, so that it can be held
        // against the text shown.
        CurrencyMgr::Instance().SetGold(0);
        Gifts().Show(Gift(0));
        OpenFirstTip();
        const bool ad = button == "btnAD";
        // The amount is read before the tap, as the window goes away once the gift is taken. The
        // advertisement button carries an amount of its own.
        const std::string shown =
            Text(ad ? "Win_TipGiftWindow/Root/BG/btnAD/txtCount" : "Win_TipGiftWindow/Root/BG/txtCount");
        Play("wait 2\ntap Win_TipGiftWindow/Root/BG/" + button + (ad ? "\nad finish" : ""));
        EXPECT_PRED2(WasPaid, shown, Gold());
    }
    // Three gifts were shown, one closed and two taken, and each must have been handed back. With
    // none left the column's tip button goes too.
    EXPECT_EQ(Gifts().curShowCount, 0);
    Play("expect hidden BtnInformation");
}

TEST_F(HudTest, AGoldenProductIsThatOfItsFactory) {
    Gifts().Show(Gift(1));
    OpenFirstTip();
    EXPECT_EQ(Text("Win_GoldItemWindow/Root/title/txtTitle"), "GOLDEN EGG");

    // Opening the window directly goes round Show, so this second tip is counted by hand. The
    // single btnOK below must then bring the count to 0, for the tip on view and for the one it
    // replaced.
    Gifts().ChangeShowCount(1);
    GoldItemWindow::OpenWindow(Gift(1), 2);
    EXPECT_EQ(Text("Win_GoldItemWindow/Root/title/txtTitle"), "GOLDEN MILK");
    const std::string shown = Text("Win_GoldItemWindow/Root/txtCount");
    Play("tap Win_GoldItemWindow/Root/btnOK");
    EXPECT_PRED2(WasPaid, shown, Gold());
    EXPECT_EQ(Gifts().curShowCount, 0) << "the replaced tip goes back too";
}

TEST_F(HudTest, AdviceAndNewsOpenFromTheColumnAndGoBackToTheirGroups) {
    TipMgr& tips = TipMgr::Instance();
    // Each piece of advice is opened and closed before the next is shown. That is why a single
    // bubble is enough for the whole round, as the child count at the end confirms.
    for (const auto& advice : tips.tipGuide.infoList) {
        advice->Use();
        OpenFirstTip();
        Play("tap Win_TipGuideWindow/Root/BG/btnClose");
    }
    tips.tipNews.Show(tips.tipNews.infoList.front().get());
    OpenFirstTip();
    EXPECT_EQ(Text("Win_TipNewsWindow/Root/BG/txtTitle"), "Chicken Crosses Road");
    Play("tap Win_TipNewsWindow/Root/BG/btnOK\nuntil hidden Win_TipNewsWindow 1");

    EXPECT_TRUE(tips.CanShowNews());
    EXPECT_EQ(tips.tipNews.curShowCount, 0);
    EXPECT_EQ(Find("LeftPanel/Tip").ChildCount(), 2) << "the template, and one bubble used again and again";
    // With no tip left the group takes up no height, so it leaves no gap in the column.
    EXPECT_EQ(Find("LeftPanel/Tip").Size().y, 0);
}

// A running bonus that ends closes up the left column under a finger already on its way to its row.
TEST_F(HudTest, ATipThatHasJustSlidUpTheColumnTakesNoPressForAMoment) {
    TipMgr& tips = TipMgr::Instance();
    Send::SendMsg<SendType::SpeedBoostOpen>(true);
    tips.tipNews.Show(tips.tipNews.infoList.front().get());
    Play("wait 0.5");
    // The place of the boost's row is noted while the row is still there, since ending the boost
    // takes it away and lets the tip slide up.
    const Vec2 boostRow = Interface::ScreenCentre(Find("LeftPanel/TimeProgress/Boost")).value();
    Send::SendMsg<SendType::SpeedBoostOpen>(false);
    Play("wait 0.02");
    // This secures the point of the test. Were the tip anywhere else, the press below would miss
    // it, and the window would stay shut for the wrong reason.
    ASSERT_LT(glm::distance(Interface::ScreenCentre(Find("BtnInformation")).value(), boostRow), 30.f)
        << "the tip has come up into the boost's row";
    // Scripts count y from the top of the screen and ScreenCentre from the foot, so y is turned
    // over: on a screen 1280 high, 1000 becomes 280.
    const std::string there = Format("tap {0},{1}", boostRow.x, Screen::Size().y - boostRow.y);
    Play(there + "\nwait 0.2");
    EXPECT_FALSE(WindowMgr::IsOpen("TipNewsWindow")) << "the press meant for the boost's row";
    // By this second press about 0.02 + 0.2 + 0.3 = 0.52 seconds have gone by since the slide, and
    // the tip must take presses again.
    Play("wait 0.3\n" + there + "\nwait 0.5");
    EXPECT_TRUE(WindowMgr::IsOpen("TipNewsWindow"));
}

TEST_F(HudTest, AdviceLeadsToTheWindowThatItSpeaksOf) {
    const std::pair<TipGuideType, const char*> ways[] = {{TipGuideType::Spin, "SpinWindow"},
                                                         {TipGuideType::Research, "UpgradeWindow"},
                                                         {TipGuideType::Shop, "ShopWindow"}};
    for (const auto& [type, window] : ways) {
        for (const auto& tip : TipMgr::Instance().tipGuide.infoList) {
            // The cast relies on the advice group holding only TipGuideInfo.
            if (static_cast<TipGuideInfo&>(*tip).refTipGuide->TipGuideType == type) tip->Use();
        }
        OpenFirstTip();
        Play("tap Win_TipGuideWindow/Root/BG/btnOK\nuntil hidden Win_TipGuideWindow 1");
        EXPECT_TRUE(WindowMgr::IsOpen(window)) << window;
        // The window is closed so that it does not lie over the column when the next tip is
        // tapped.
        WindowMgr::CloseWindow(window);
    }
}

// The window would open on the diamond tab it showed last, and the one line within reach lies below the fold.
TEST_F(HudTest, ResearchAdviceOpensOnTheLineThatCanBeBought) {
    UpgradeWindow::OpenWindow(nullptr);
    // Leaves the window closed with the epic tab as the last one shown, which is the state that
    // the advice has to overcome.
    Play("wait 0.5\ntap btnEpic\ntap Win_UpgradeWindow/Root/BG/btnClose\nwait 0.5");
    const std::vector<UpgradeInfo*> lines = UpgradeMgr::Instance().GetTypeList(UpgradeType::Common);
    // This is a place counted from one, while the list counts from zero: the fifth line is
    // lines[4], and the loop below brings lines[0] to lines[3] to their top level.
    const int within = 5;  // the lines above it are bought out
    for (int i = 0; i < within - 1; ++i) {
        while (!lines[i]->IsMax()) lines[i]->Upgrade(true);
    }
    CurrencyMgr::Instance().AddCoin(lines[within - 1]->GetCost() + 1);  // the wallet keeps whole coins
    // If another line were within reach, the advice could rightly lead there and the rest of the
    // test would prove nothing.
    ASSERT_EQ(UpgradeMgr::Instance().GetCanUpgradeLine(), lines[within - 1]);

    for (const auto& tip : TipMgr::Instance().tipGuide.infoList) {
        if (static_cast<TipGuideInfo&>(*tip).refTipGuide->TipGuideType == TipGuideType::Research) tip->Use();
    }
    OpenFirstTip();
    Play("tap Win_TipGuideWindow/Root/BG/btnOK\nwait 0.5\nexpect visible Common/BG\nexpect hidden Epic/BG");
    // CellOf is asked for 5, the line's place counted from one, and not for the index 4 used with
    // lines.
    const Node* cell = Find("Common/BG/panel").Get<RecyclingList>().CellOf(within);
    ASSERT_TRUE(cell);
    const Vec2 buy = Interface::ScreenCentre(cell->At("BG/Btns/btnUpgrade")).value();
    // The tap goes by position because the list's cells share the same inner path to their
    // buttons. It lands only if the list has been scrolled so far that the line is in view.
    Play(Format("tap {0},{1}", buy.x, Screen::Size().y - buy.y));
    EXPECT_EQ(lines[within - 1]->Lv(), 1);
}

TEST_F(HudTest, TheTopBarLeadsBackFromAPageAndThenFromTheFarm) {
    // The click mask is waited out as well as the window, because it would swallow a tap made
    // while the view is still changing.
    Play(R"(
        tap BtnFarmBuild
        until hidden Win_MainWindow/Root 1
        until hidden imgClickMask 1
        expect hidden btnSetting
    )");
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 1);
    // Tells the top bar which window its close button is to close first. The farm stays open
    // beneath it.
    Send::SendMsg<SendType::ShowTopClose>("FlyRewardWindow");
    Find("Root/up/btnClose").Get<Button>().Click();
    // The first click closes the page alone, so the main window must still be hidden. The second
    // leaves the farm, and a tap on btnSetting then shows that the main window takes presses
    // again.
    Play(R"(
        wait 1.5
        expect hidden Win_FlyRewardWindow
        expect hidden Win_MainWindow/Root
        tap Root/up/btnClose
        until visible Win_MainWindow/Root 1
        until hidden imgClickMask 1
        tap btnSetting
        expect visible Win_SettingWindow
    )");
}

TEST_F(HudTest, AForgottenTouchBlockerEndsByItself) {
    // Nothing in this test sends the message with false, so the mask can end only by its own time.
    Send::SendMsg<SendType::ShowTouchMask>(true);
    // At 4.5 seconds the mask must still hold, and 0.6 later, at 5.1, it must be gone. The taps
    // with a question mark may reach nothing without failing the script, so the proof is the
    // window that stays shut and the empty wallet.
    Play("wait 4.5\ntap? BtnCollect\ntap? btnSetting\nexpect hidden Win_SettingWindow");
    EXPECT_EQ(Gold(), 0);
    Play("wait 0.6\ntap BtnCollect");
    EXPECT_GT(Gold(), 0);
}

TEST_F(HudTest, CrowdedSideColumnsStayClearOfTheArrows) {
    for (int i = 0; i < 12; ++i) Gifts().Show(Gift(0));
    // The arrow is switched on by hand so that there is something for the crowded column to run
    // into.
    Find("btnPre").SetActive(true);
    Play("wait 0.5");
    const Node& last = *Find("LeftPanel/Tip").Children().back();
    // Corner 0 is at the foot of a box and corner 2 at its top. The foot of the column's last tip
    // must therefore lie above the top of the arrow.
    EXPECT_GT(Interface::WorldCorners(last)[0].y, Interface::WorldCorners(Find("btnPre"))[2].y);
}

TEST_F(HudTest, OnlyAFloorsAnimalPromisesDiamonds) {
    JsonMgr::Instance().jsonInfo.reborn_enable = true;
    WorldMgr::Instance().NextWorld(102, false);
    // Without rebirth switched on there would be no diamonds for any animal, and the second half
    // of the test would pass without testing anything.
    ASSERT_TRUE(RebornMgr::IsEnable());
    NewChickenWindow::ShowWindow(AnimalType::Chicken, 1, FactoryMgr::Instance().GetFloorInfo(1));
    Play(
        "wait 0.5\nexpect text Win_NewChickenWindow/Root/txtReward +2\nexpect visible "
        "Win_NewChickenWindow/Root/txtReward");
    // The first window is put away here, so the checks that follow look at the second one and not
    // at texts left over from this one.
    Play("tap Win_NewChickenWindow/Root/btnOK");

    int followUps = 0;
    NewChickenWindow::ShowWindow(AnimalType::Chicken, "ChickenGold_01", [&] { ++followUps; });
    // The button is tapped twice in a row. The second tap may find the window already closing and
    // must not run the follow-up again.
    Play(R"(
        wait 0.5
        expect hidden Win_NewChickenWindow/Root/txtReward
        tap Win_NewChickenWindow/Root/btnOK
        tap? Win_NewChickenWindow/Root/btnOK
    )");
    EXPECT_EQ(followUps, 1);
}

TEST_F(HudTest, ThreeGuidedCollectsShowWhereTheCoinsGo) {
    Find("Win_MainWindow").Get<GuideFinger>().SetGuideFinger(FeaturesType::Collect);
    const auto flyingAfterCollect = [&](double coin) {
        // The wait lets the coins of the collect before land, so that the count takes in none but
        // the new ones.
        Play("wait 3");
        FactoryMgr::Instance().GetCurInfo()->SetCoin(coin);
        Find("BtnCollect").Get<Button>().Click();
        return std::ranges::count_if(Find("SystemCanvas").FindAllBelow<FxCoinProxy>(),
                                     [](const auto& icon) { return icon->Running(); });
    };
    // An empty collect sends no coins and must not use up one of the three guided ones: the next
    // three still show 5 each, and the fourth shows none.
    EXPECT_EQ(flyingAfterCollect(0), 0);
    for (const int expected : {5, 5, 5, 0}) EXPECT_EQ(flyingAfterCollect(10), expected);
}

TEST_F(HudTest, AnOpenWindowLiesOverTheBubbleAndTheGuideFinger) {
    // The bubble takes 2 seconds to fly in, so after 2.5 it is well inside the screen and can be
    // pressed.
    Play("until visible Root/FlyReward 70\nwait 2.5");
    Find("Win_MainWindow").Get<GuideFinger>().SetGuideFinger(FeaturesType::Collect);
    const Node& bubble = Find("Root/FlyReward/Button");
    const Node& finger = Find("BtnCollect/Click");
    const auto reached = [&] {
        return std::pair(Interface::Reaches(*Interface::ScreenCentre(bubble), bubble),
                         Interface::Reaches(*Interface::ScreenCentre(finger), finger));
    };
    // Both must be within reach before a window opens, or the checks below would hold for some
    // other reason.
    ASSERT_EQ(reached(), std::pair(true, true));
    // Each window takes 0.5 + 5 * 0.3 + 0.5 = 2.5 seconds, about 7.5 for the three. The bubble
    // stays for some 30, so it is still there, behind the last window, and not merely gone.
    for (const char* window : {"SettingWindow", "UpgradeWindow", "MissionWindow"}) {
        Play(fmt::format("open {}\nwait 0.5", window));
        // The bubble goes on drifting behind the window, so it is looked at on several frames.
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_EQ(reached(), std::pair(false, false)) << window;
            Play("wait 0.3");
        }
        WindowMgr::CloseWindow(window);
        Play("wait 0.5");
    }
}

TEST_F(HudTest, TheSharesOfASprayAddUpToItsGain) {
    std::vector<double> shares;
    GainCoinCtrl::Instance().ShowFlyEffect(1000, {0, -10, 100}, {-2, -6, 100}, 10, "coin_02",
                                           [&](double share) { shares.push_back(share); });
    Play("wait 2");
    // Comparing whole lists checks the number of calls as well as their size: 1000 over 10 coins
    // has to arrive as ten shares of 100.
    EXPECT_EQ(shares, std::vector<double>(10, 100));
}

TEST_F(HudTest, AnEarnPopUpIsHandedBackAfterTwoSeconds) {
    FxEarnProxy& popUp = ObjectPool::Get("Particle", "coinCount")->Get<FxEarnProxy>();
    // The pop-up does not go back to the pool by itself here: this callback returns it, and it
    // runs when the pop-up has finished.
    popUp.Init([](FxEarnProxy& finished) { finished.Recycle(); });
    popUp.Use(250);
    EXPECT_EQ(popUp.Get<Label>("Text").Text(), "+250");
    Play("wait 1.9");
    EXPECT_FALSE(popUp.canUse);
    Play("wait 0.2");
    // The pool hands out the same object once more, which shows that it came back between 1.9 and
    // 2.1 seconds. Had it still been in use, the pool would have had to give another.
    EXPECT_EQ(ObjectPool::Get("Particle", "coinCount").Ptr(), &popUp.node());
}

TEST(BtnTimeProxyTest, WritesTheTimeLeft) {
    // 27 hours pass a day and so read as 1d 3h, while 3909 seconds are 1 * 3600 + 5 * 60 + 9 and
    // read as 01:05:09. The minute form drops whole hours, so 7200 seconds show as 00:00. Time
    // that has run out stays at zero and never shows a minus.
    const struct {
        double seconds;
        ShowTimeType type;
        const char* text;
    } cases[] = {
        {27 * 3600, ShowTimeType::Hour, "1d 3h"}, {3909, ShowTimeType::Hour, "01:05:09"},
        {3599, ShowTimeType::Minute, "59:59"},    {7200, ShowTimeType::Minute, "00:00"},
        {-5, ShowTimeType::Hour, "00:00:00"},
    };
    BtnTimeProxy& label = Scene::Create("time").Add<BtnTimeProxy>();
    for (const auto& each : cases) {
        label.Init([&] { return each.seconds; }, each.type);
        EXPECT_EQ(label.GetTime(), each.text);
    }
}

using SideColumns = GameTest;

TEST_F(SideColumns, ACaptionAndItsOutlineStayClearOfTheNextButtonWithTheExecutivesShown) {
    // The settings file and the saved values below are put in place ahead of the start step, so
    // the game comes up with them.
    WriteAsset("Json/Yolkmere.json", R"({"DefaultValues": {"farm_build_enable": false}, "ABtests": {"A": {}}})");
    Play(R"(
        set 101_WorldUnlock int 1
        set 1_Floor_1 int 25
        set 1_Floor_2 int 25
        set 1_Floor_3 int 25
        set FeaturesOpenID int 11
        start
        wait 1
        expect visible LeftPanel/BtnWorld
        expect visible LeftPanel/CEO/Ceo00/BtnCeo
        expect visible RightPanel/BtnSpin
    )");
    // The height of one corner, brought from the world into canvas units. Font sizes are in those
    // units, so the gap can be compared with the outline's width.
    const auto edge = [](const Node& node, int corner) {
        return Interface::ScreenToCanvas(Interface::WorldToScreen(Interface::WorldCorners(node)[corner])).y;
    };
    int captions = 0;
    for (const char* column : {"LeftPanel", "RightPanel"}) {
        std::vector<const Node*> shown;
        const Node& panel = Find(column);
        for (int child = 0; child < panel.ChildCount(); ++child) {
            // Rows that are switched off or have no height leave no mark in the column, so the
            // next one shown counts as the neighbour.
            if (panel.Child(child).ActiveSelf() && panel.Child(child).Size().y > 0)
                shown.push_back(&panel.Child(child));
        }
        // The last row has no neighbour below it. Adding 1 on the left, rather than taking 1 from
        // the size, keeps an empty column from wrapping round to a huge unsigned number.
        for (std::size_t item = 0; item + 1 < shown.size(); ++item) {
            // A button's caption is called Text, and a row without one is tried for txtTime. A row
            // with neither is passed over.
            const Handle<Label> caption = shown[item]->TryGet<Label>(shown[item]->Find("Text") ? "Text" : "txtTime");
            if (!caption || !caption->node().ActiveInTree()) continue;
            ++captions;
            // The outline's width is a share of the font size: 0.2 at size 30 gives 6 units. The
            // gap from the foot of the caption, corner 0, to the top of the next row, corner 1,
            // must be at least that.
            const float outline = caption->format.outlineWidth * caption->format.fontSize;
            EXPECT_GE(edge(caption->node(), 0) - edge(*shown[item + 1], 1), outline)
                << caption->node().Path() << " runs into " << shown[item + 1]->Path();
        }
    }
    EXPECT_GE(captions, 2);  // Farm over Map, and Map over the executives
}

TEST_F(SideColumns, TheBonusBubbleHoversClearOfTheirButtonsAndCaptions) {
    Play(R"(
        set 101_WorldUnlock int 1
        set 1_Floor_1 int 25
        set FeaturesOpenID int 11
        start
        wait 1
        expect visible LeftPanel/BtnWorld
        until visible Root/FlyReward 70
    )");
    struct Box {
        float left, right, bottom, top;
    };
    // Corner 0 is bottom left, 1 top left and 2 top right, so these three give all four sides.
    const auto box = [](const Node& node) {
        const auto corners = Interface::WorldCorners(node);
        return Box{corners[0].x, corners[2].x, corners[0].y, corners[1].y};
    };
    const auto overlap = [](Box a, Box b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    // It flies in for 2 s, then moves for 4 s and rests for 3 s, until it leaves after 30 s. A new one comes a minute
    // later, and rests where the last did not, until one has rested high up, beside the top buttons.
    int highRests = 0;
    // The count is looked at only between bubbles, so the one that reaches the second high rest is
    // still followed through its other rests. Eight bubbles are the limit.
    for (int bubble = 0; bubble < 8 && highRests < 2; ++bubble) {
        if (bubble > 0) Play("until hidden Root/FlyReward 40\nuntil visible Root/FlyReward 70");
        for (int rest = 0; rest < 4; ++rest) {
            // The rests fall at 6 to 9, 13 to 16, 20 to 23 and 27 to 30 seconds. Looking at 7.5
            // and then every 7 seconds, at 14.5, 21.5 and 28.5, hits the middle of each.
            Play(rest == 0 ? "wait 7.5" : "wait 7");
            const Box body = box(Find("Root/FlyReward/Button"));
            if (body.top > Interface::worldCentreY + 2) ++highRests;
            for (const char* column : {"LeftPanel", "RightPanel"}) {
                for (const Handle<Node>& item : Find(column).Children()) {
                    if (!item->ActiveSelf() || item->Size().y <= 0) continue;
                    bool hit = overlap(body, box(*item));
                    // The caption hangs outside the button's own box, so it has to be tested
                    // separately.
                    if (const Handle<Node> caption = item->Find("Text"); caption && caption->ActiveInTree()) {
                        hit = hit || overlap(body, box(*caption));
                    }
                    if (hit) ADD_FAILURE() << "resting over " << item->Path();
                }
            }
        }
    }
    // Without rests high up, beside the buttons, a clear result would say nothing about them.
    EXPECT_GE(highRests, 2);
}

/// Where each picture and text below a node is drawn, on screen.
std::vector<std::pair<const Node*, Rect>> DrawnBoxesBelow(const Node& top) {
    std::vector<std::pair<const Node*, Rect>> boxes;
    for (const auto& image : top.FindAllBelow<Image>()) {
        if (!image->node().ActiveInTree()) continue;
        // A node for which no screen box can be given is left out. The pointers returned are
        // borrowed from the scene and hold only as long as those nodes do.
        if (const auto box = Interface::ScreenRect(image->node())) boxes.emplace_back(&image->node(), *box);
    }
    for (const auto& label : top.FindAllBelow<Label>()) {
        if (!label->node().ActiveInTree()) continue;
        if (const auto box = Interface::ScreenRect(label->node())) boxes.emplace_back(&label->node(), *box);
    }
    return boxes;
}

// Boxes that merely touch do not overlap: one ending at x = 10 and another beginning there stay
// clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The bonus bubble over a factory.
class BubbleTest : public GameTest {
protected:
    /// The boards of the lines and of the next line that are shown.
    static std::vector<const Node*> Boards() {
        std::vector<const Node*> boards;
        for (const auto& board : Find("FactoryScene").FindAllBelow<FloorUI>()) {
            if (board->node().ActiveInTree()) boards.push_back(&board->node());
        }
        for (const auto& board : Find("FactoryScene").FindAllBelow<FactoryUI>()) {
            if (board->node().ActiveInTree()) boards.push_back(&board->node());
        }
        return boards;
    }

    /// What of the boards on screen the drawn bubble covers, as "part over piece".
    static std::vector<std::string> BoardsUnderTheBubble() {
        std::vector<std::string> covered;
        const auto body = DrawnBoxesBelow(Find("Root/FlyReward/Button"));
        for (const Node* board : Boards()) {
            for (const auto& [piece, area] : DrawnBoxesBelow(*board)) {
                // Pieces wholly below or above the screen cannot be seen, so covering them does
                // not count.
                if (area.max.y < 0 || area.min.y > Screen::Size().y) continue;
                for (const auto& [part, box] : body) {
                    // Every pair that meets adds an entry, so one piece may be listed several
                    // times. Callers ask whether the list is empty or print it, and do not go by
                    // its length.
                    if (Overlap(box, area)) covered.push_back(part->name + " over " + piece->Path());
                }
            }
        }
        return covered;
    }

    /// Points of the drawn bubble where a finger may land: its middle, about it on the film, and each wing.
    static std::vector<Vec2> PointsOnTheBubble() {
        std::vector<Vec2> points;
        for (const auto& image : Find("Root/FlyReward/Button").FindAllBelow<Image>()) {
            const auto box = Interface::ScreenRect(image->node());
            if (!box || !image->node().ActiveInTree()) continue;
            if (image->node().name == "feathers") points.push_back(box->Centre());
            if (image->node().name != "film") continue;
            // The film's width serves for both directions. On a film 100 pixels wide the points
            // are its middle and 30 pixels to the right, left, top and bottom.
            const float reach = box->Size().x * 0.3f;
            for (const Vec2& step : {Vec2(0), Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, reach), Vec2(0, -reach)}) {
                points.push_back(box->Centre() + step);
            }
        }
        // While the bubble flies in or out, part of it lies past the edge where no finger can go.
        // The list may therefore be empty, and callers have to allow for that.
        std::erase_if(points, [](Vec2 point) { return !Rect{Vec2(0), Screen::Size()}.Contains(point); });
        return points;
    }

    /// A button on a board that buys something, which a press at that point would reach without the bubble.
    static const Button* PriceUnderTheBubble(Vec2 point) {
        // Takes the bubble away, asks what button lies at the point and puts the bubble back, with
        // no frame played in between. It is switched on again whatever its state was, so call this
        // only while the bubble is up. Points from PointsOnTheBubble see to that, since they come
        // from active pictures alone.
        Node& bubble = Find("Root/FlyReward/Button");
        bubble.SetActive(false);
        const Button* under = Interface::ButtonAt(point);
        bubble.SetActive(true);
        // A button of the main window may also lie there, but it belongs to no board and so is no
        // price.
        if (!under || !under->node().IsInside(Find("FactoryScene"))) return nullptr;
        return under->node().name == "btnUpgrade" || under->node().name == "btnReset" ? under : nullptr;
    }
};

class BubbleInFlight : public BubbleTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// The first line is at its top level, so its board offers a prestige in place of a price.
    void StartWithABubble() {
        // The size is set before the start step so that the layout is made for it. The saved gold
        // matters to the tap test: a press that slipped through to a price would show in the
        // wallet only if there were something to spend.
        Screen::SetSize(GetParam().first, GetParam().second);
        Play(R"(
            set 101_WorldUnlock int 1
            set Gold string 100000000
            set 1_Floor_1 int 25
            set 1_Floor_2 int 6
            set 1_Floor_3 int 3
            set 1_Floor_4 int 2
            set FeaturesOpenID int 11
            start
            wait 1
            expect visible LeftPanel/BtnWorld
            expect visible RightPanel/BtnSpin
            until visible Root/FlyReward 70
        )");
    }
};

TEST_P(BubbleInFlight, APressAnywhereOnTheBubbleReachesItWhereverItFlies) {
    StartWithABubble();
    const Node& bubble = Find("Root/FlyReward/Button");
    int points = 0;
    std::set<std::string> pricesCovered;
    for (int flight = 0; flight < 3; ++flight) {
        if (flight > 0) Play("until hidden Root/FlyReward 40\nuntil visible Root/FlyReward 70");
        // From its way in, through its drifts and rests, to its way out.
        while (bubble.ActiveInTree()) {
            Play("wait 0.1");
            // The bubble may have left during the wait, and then there is nothing to press.
            if (!bubble.ActiveInTree()) break;
            for (const Vec2& point : PointsOnTheBubble()) {
                ++points;
                if (const Button* price = PriceUnderTheBubble(point)) pricesCovered.insert(price->node().name);
                // The press must reach the bubble's own button. Otherwise the message names what
                // was hit instead, which is the first thing to know when this fails.
                if (Interface::ButtonAt(point) == &bubble.Get<Button>()) continue;
                const Node* hit = Interface::HitAt(point);
                ADD_FAILURE() << "at " << point.x << "," << point.y << " a press lands on "
                              << (hit ? hit->Path() : std::string("nothing"));
            }
        }
    }
    // This guards against a run that looked at next to nothing. A flight of some 30 seconds looked
    // at every 0.1 gives about 300 looks, so 3 flights of 250 looks with 5 points each leave room
    // for points past the edge.
    EXPECT_GT(points, 3 * 250 * 5);
    EXPECT_FALSE(pricesCovered.empty()) << "it never flew over a price or a prestige";
}

TEST_P(BubbleInFlight, ATapOnTheBubbleOpensItsOfferAndBuysNothingBeneath) {
    StartWithABubble();
    // A finger rests on the glass for a few frames, as a real one does. The moments: flying in, drifting, the last
    // instant of a rest, the last instant of the last rest, and flying out.
    const std::vector<float> moments{1, 4, 8.9f, 29.9f, 30.6f};
    // Two rounds of five moments make ten trials: trial 2 and trial 7 both wait 8.9 seconds, just
    // before the first rest ends at 9.
    for (std::size_t trial = 0; trial < moments.size() * 2; ++trial) {
        if (trial > 0) Play("until visible Root/FlyReward 70");
        Play(Format("wait {0}", moments[trial % moments.size()]));
        // In the second round, before the last rest, the finger waits for the bubble to cover a price.
        const auto pointOverAPrice = [] {
            for (const Vec2& point : PointsOnTheBubble()) {
                if (PriceUnderTheBubble(point)) return std::optional(point);
            }
            return std::optional<Vec2>();
        };
        // Trials 5, 6 and 7 hunt for a price. Trials 8 and 9 are tied to the end of the last rest
        // and to the way out, and waiting longer would miss both.
        const bool hunts = trial >= moments.size() && moments[trial % moments.size()] < 20;
        // 750 waits of 0.02 seconds make 15 at most. Begun at 8.9, the hunt ends by about 23.9,
        // before the bubble leaves at 30.
        for (int frame = 0; hunts && frame < 750 && !pointOverAPrice(); ++frame) Play("wait 0.02");
        const std::vector<Vec2> points = PointsOnTheBubble();
        ASSERT_FALSE(points.empty()) << "trial " << trial;
        // When no price is covered, the trial number picks the point, so different trials press
        // different parts of the bubble.
        const Vec2 point = pointOverAPrice().value_or(points[trial % points.size()]);
        const double gold = CurrencyMgr::Instance().Gold();
        Play(Format("press {0},{1}\nwait 0.15\nrelease\nwait 0.3", point.x, Screen::Size().y - point.y));
        EXPECT_TRUE(WindowMgr::IsOpen<FlyRewardWindow>()) << "trial " << trial << " at " << point.x << "," << point.y;
        EXPECT_FALSE(Find("Root/FlyReward").ActiveInTree()) << "trial " << trial;
        // Opening the offer pays nothing yet, so any change in the wallet would come from a board
        // beneath.
        EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold) << "trial " << trial << ": what lies beneath was bought";
        WindowMgr::CloseWindow<FlyRewardWindow>();
        // After a tap that missed, the old bubble is still up. It is waited out so that the next
        // trial times its moment from a fresh one.
        if (Find("Root/FlyReward").ActiveInTree()) Play("until hidden Root/FlyReward 40");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BubbleInFlight,
                         ::testing::Values(std::pair(720, 1280), std::pair(720, 1680), std::pair(768, 1024)));

class BubbleOverTheBoard : public BubbleTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Three lines, the board of the next one, and a bubble on its way in.
    void StartWithABubble() {
        Screen::SetSize(GetParam().first, GetParam().second);
        Play(R"(
            set 101_WorldUnlock int 1
            set 1_Floor_1 int 12
            set 1_Floor_2 int 6
            set 1_Floor_3 int 3
            set FeaturesOpenID int 11
            start
            wait 1
            expect visible FactoryUI/Lock/btnUpgrade
            until visible Root/FlyReward 70
        )");
    }
};

TEST_P(BubbleOverTheBoard, ABoardScrolledUnderTheRestingBubbleSendsItClear) {
    StartWithABubble();
    // The smallest box around all the given ones. It starts from the first, so the list must not
    // be empty.
    const auto union_of = [](const std::vector<std::pair<const Node*, Rect>>& boxes) {
        Rect all = boxes.front().second;
        for (const auto& [part, box] : boxes) all = {glm::min(all.min, box.min), glm::max(all.max, box.max)};
        return all;
    };
    // It flies in for 2 s and drifts for 4 s, then rests for 3 s of every 7. In each rest the factory is dragged so
    // that the middle of the next line's board comes to the bubble; it then rests clear of every board.
    int slid = 0;
    for (int rest = 0; rest < 3; ++rest) {
        // The first look comes 0.2 seconds into the rest that begins at 6. A pass then lasts about
        // 5.8 + 0.15 + 0.1 + 0.9 = 6.95 seconds, which keeps step with the cycle of 7: the next
        // ones begin near 13.15 and 20.1, again early in a rest.
        Play(rest == 0 ? "wait 6.2" : "wait 5.8");
        const Rect body = union_of(DrawnBoxesBelow(Find("Root/FlyReward/Button")));
        const Rect board = union_of(DrawnBoxesBelow(Find("FactoryUI")));
        // The distance between the two middles. A bubble from 900 to 1000 and a board from 300 to
        // 500 give (1900 - 800) / 2 = 550 pixels up.
        const float rise = (body.min.y + body.max.y - board.min.y - board.max.y) / 2;  // on screen, y up
        // The finger drags on the other side of the screen, clear of the bubble.
        const float x = Screen::Size().x * (body.Centre().x > Screen::Size().x / 2 ? 0.08f : 0.92f);
        const float from = Screen::Size().y * 0.6f;
        // Scripts count y downwards, so raising the board means taking the rise from the starting
        // height.
        Play(Format("press {0},{1}\nmove {0},{2} 0.15\nrelease\nwait 0.1", x, from, from - rise));
        if (!BoardsUnderTheBubble().empty()) ++slid;  // where it rested
        // The bubble gets this time to move off the board that came under it. Whatever it still
        // covers afterwards counts as a failure.
        Play("wait 0.9");
        for (const std::string& covered : BoardsUnderTheBubble()) {
            ADD_FAILURE() << "rest " << rest << ": " << covered << " slid under it and stays there";
        }
    }
    // If the drags never brought a board under the bubble, the empty lists above would prove
    // nothing.
    EXPECT_GE(slid, 1) << "no board came under the bubble";
}

INSTANTIATE_TEST_SUITE_P(Screens, BubbleOverTheBoard,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1680), std::pair(768, 1024)));

/// A screen, the number of lines, and how far the factory is dragged up before the bubbles come, in screens.
class BubbleAtRest : public BubbleTest,
                     public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, int, float>> {};

TEST_P(BubbleAtRest, ItRestsClearOfEveryBoardAndWhollyOnScreen) {
    const auto [screen, lines, drag] = GetParam();
    Screen::SetSize(screen.first, screen.second);
    std::string start = "set 101_WorldUnlock int 1\nset FeaturesOpenID int 11\n";
    // Gives each line its own level, one lower than the line before: with four lines they are 13,
    // 12, 11 and 10.
    for (int line = 1; line <= lines; ++line) start += Format("set 1_Floor_{0} int {1}\n", line, 14 - line);
    Play(start + "start\nwait 1");
    const float x = Screen::Size().x * 0.92f, from = Screen::Size().y * 0.5f;
    Play(Format("press {0},{1}\nmove {0},{2} 0.3\nrelease\nuntil visible Root/FlyReward 70", x, from,
                from + drag * Screen::Size().y));
    // Every rest of two bubbles, which between them rest at each of the hover points.
    int rests = 0;
    for (int bubble = 0; bubble < 2; ++bubble) {
        if (bubble > 0) Play("until hidden Root/FlyReward 40\nuntil visible Root/FlyReward 70");
        for (int rest = 0; rest < 4; ++rest) {
            // These waits hit the middle of the four rests, at 7.5, 14.5, 21.5 and 28.5 seconds
            // after the bubble appears.
            Play(rest == 0 ? "wait 7.5" : "wait 7");
            ++rests;
            for (const std::string& covered : BoardsUnderTheBubble())
                ADD_FAILURE() << "rest " << rest << ": " << covered;
            for (const auto& [part, body] : DrawnBoxesBelow(Find("Root/FlyReward/Button"))) {
                // With the lowest and the highest corner both on screen, the whole box is.
                if (Rect{Vec2(0), Screen::Size()}.Contains(body.min) &&
                    Rect{Vec2(0), Screen::Size()}.Contains(body.max))
                    continue;
                ADD_FAILURE() << part->Path() << " rests past the edge, from " << body.min.x << "," << body.min.y
                              << " to " << body.max.x << "," << body.max.y;
            }
        }
    }
    EXPECT_EQ(rests, 8);
}

// Every screen is paired with every number of lines and every drag: 5 * 3 * 2 = 30 runs.
INSTANTIATE_TEST_SUITE_P(Screens, BubbleAtRest,
                         ::testing::Combine(::testing::Values(std::pair(750, 1334), std::pair(720, 1280),
                                                              std::pair(720, 1680), std::pair(768, 1024),
                                                              std::pair(1080, 1920)),
                                            ::testing::Values(2, 4, 7), ::testing::Values(0.f, 0.3f)));

}  // namespace

TEST_F(HudTest, ATipWindowOpenedWithoutATipSaysSoAndCloses) {
    for (const std::string window : {"TipGiftWindow", "TipGuideWindow", "TipNewsWindow"}) {
        // The error is announced ahead of the open step that raises it. The window's name goes in
        // twice, once to open it and once as the node that must be hidden afterwards.
        Play(fmt::format("expect error \"opened without a tip\"\nopen {0}\nwait 0.5\nexpect hidden Win_{0}", window));
    }
}

/// The main window's buttons at a screen size: the dock along the foot and the side columns.
class MainButtons : public GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The size comes first so that the main window is laid out for it. The tap with a question
    // mark closes a window that may or may not be in the way at the start.
    void SetUp() override {
        Screen::SetSize(GetParam().first, GetParam().second);
        Play(std::string(threeOpenLines) + "tap? btnOK\nwait 0.5");
    }

    /// The language that draws a button's caption widest.
    static LanguageId Longest(Label& caption) {
        LanguageId longest = LanguageId::English;
        float widest = 0;
        for (const LanguageId language : EnumValues<LanguageId>()) {
            SettingsMgr::SetCurLang(language);
            if (const float width = DrawnWidth(caption); width > widest)
                std::tie(longest, widest) = std::tie(language, width);
        }
        return longest;
    }
    static float DrawnWidth(Label& caption) {
        // The preferred width is measured at the full font size and then scaled to the size that
        // the text was shrunk to. A caption 200 wide at size 40, fitted to 30, is drawn 200 * 30 /
        // 40 = 150 wide.
        return caption.PreferredSize().x * caption.FittedFontSize() / caption.format.fontSize;
    }
    /// Pixels from the top left: the ends of a caption's drawn text, level with its middle and low in its letters, and
    /// the ends and top of the icon.
    static std::vector<std::string> Ends(const Node& button, Label& caption) {
        const Node& icon = button.At("icon");
        // Half a unit is taken off so that the points fall inside the first and last letters and
        // not on their edge.
        const float half = DrawnWidth(caption) / 2 - 0.5f, low = caption.FittedFontSize() * 0.3f;
        const Rect picture = icon.LocalRect();
        // Seven points, four on the caption and three on the icon, each measured from the middle
        // of its node's box. An icon reaching from -50 to 50 is pressed at -40 and 40.
        const std::pair<const Node*, Vec2> points[] = {
            {&caption.node(), {-half, 0}},      {&caption.node(), {half, 0}},       {&caption.node(), {-half, -low}},
            {&caption.node(), {half, -low}},    {&icon, {picture.min.x * 0.8f, 0}}, {&icon, {picture.max.x * 0.8f, 0}},
            {&icon, {0, picture.max.y * 0.8f}},
        };
        std::vector<std::string> pixels;
        for (const auto& [node, point] : points) {
            const Vec2 local = node->LocalRect().Centre() + point;
            const Vec2 screen = Interface::WorldToScreen(node->LocalToWorld({local.x, local.y, 0}));
            pixels.push_back(fmt::format("{},{}", screen.x, Screen::Height() - screen.y));
        }
        return pixels;
    }
};

// A player pressed the right end of "Research" and nothing opened. In English and in the language that draws each
// caption widest, a press held on either end of a dock button's caption or icon opens what the button opens, and no
// caption spills off its button.
TEST_P(MainButtons, EveryEndOfADockButtonsCaptionAndIconOpensItsWindow) {
    const std::pair<const char*, const char*> buttons[] = {{"BtnShop", "ShopWindow"},
                                                           {"BtnTask", "MissionWindow"},
                                                           {"BtnUpgrade", "UpgradeWindow"},
                                                           {"BtnAchievement", "AchievementWindow"}};
    int presses = 0;
    for (const auto& [name, window] : buttons) {
        const Node& button = Find(std::string("Buttons/") + name);
        Label& caption = button.Get<Label>("Text");
        // Longest switches through the languages while this list is made, before the first pass
        // sets its own. Should English itself be the widest, it is pressed through twice and the
        // count at the end still holds.
        for (const LanguageId language : {LanguageId::English, Longest(caption)}) {
            SettingsMgr::SetCurLang(language);
            Play("wait 0.1");
            // The caption is measured after the short wait, once it has been laid out in the new
            // language.
            EXPECT_LE(DrawnWidth(caption), button.Size().x) << name << " in " << EnumName(language) << " spills off";
            for (const std::string& point : Ends(button, caption)) {
                Play("press " + point + "\nwait 0.2\nrelease\nwait 0.4");
                ++presses;
                EXPECT_TRUE(WindowMgr::IsOpen(window)) << name << " in " << EnumName(language) << " at " << point;
                // The window is closed and given half a second to go, or it would lie over the
                // dock at the next press.
                WindowMgr::CloseWindow(window);
                Play("wait 0.5");
            }
        }
    }
    // Four buttons in two languages with seven points each make 56 presses, so no point was left
    // out.
    EXPECT_EQ(presses, 4 * 2 * 7);
}

// A side button's caption hangs below its foot: that part of it is the button's too.
TEST_P(MainButtons, EveryEndOfASideButtonsCaptionAndIconPressesIt) {
    int presses = 0;
    for (const char* name : {"LeftPanel/BtnFarmBuild", "LeftPanel/BtnWorld", "RightPanel/BtnSpin"}) {
        Node& button = Find(name);
        Label& caption = button.Get<Label>("Text");
        int clicks = 0;
        // The presses are counted by a listener of the test's own, because the buttons lead to
        // different places: two open windows, while the farm button changes the view.
        button.Get<Button>().onClick.Add(&button.Get<Button>(), [&clicks] { ++clicks; });
        for (const LanguageId language : {LanguageId::English, Longest(caption)}) {
            SettingsMgr::SetCurLang(language);
            Play("wait 0.1");
            for (const std::string& point : Ends(button, caption)) {
                const int before = clicks;
                Play("press " + point + "\nwait 0.2\nrelease");
                ++presses;
                EXPECT_EQ(clicks, before + 1) << name << " in " << EnumName(language) << " at " << point;
                // Either window may have been opened by the press, so both are closed whichever
                // button it was.
                WindowMgr::CloseWindow("SpinWindow");
                WindowMgr::CloseWindow("MapWindow");
                // The farm hides the main window and its side columns, so the view is switched
                // back before the next press, and only if the press did get through.
                if (clicks > before && button.name == "BtnFarmBuild") TopDataWindow::ShowFarm(false);
                Play("wait 1.5");
            }
        }
    }
    EXPECT_EQ(presses, 3 * 2 * 7);
}

INSTANTIATE_TEST_SUITE_P(Screens, MainButtons,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1280), std::pair(720, 1680)));
