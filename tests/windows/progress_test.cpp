/*
 * Drives the game's windows with scripts and direct button events, then checks what they did to
 * the wallet, factories, missions and worlds. Play runs a script of taps, waits and expectations,
 * while Click emits a button's event straight on its node, which lets a test press something
 * covered or closing. The fixture's start is run again before each test, so expected balances are
 * reckoned from its 1e6 gold and 100 diamonds.
 */
#include <regex>

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "factory_scene/factory_ctrl.h"
#include "factory_scene/factory_view.h"
#include "framework/config/json_mgr.h"
#include "support/game_test.h"
#include "windows/factory/reset_floor_window.h"
#include "windows/factory/upgrade_factory_window.h"
#include "windows/reborn/reborn_medal_view.h"
#include "windows/shop/shop_window.h"
#include "windows/worlds/new_world_window.h"

namespace {

/// Two lines, every feature open, and money to spend.
class ProgressWindows : public GameTest {
protected:
    void SetUp() override {
        // Changing either amount shifts expectations further down: 100 diamonds become 101 after
        // the free gift and 114 after two missions.
        Play(R"(
            set 1_Floor_1 int 25
            set 1_Floor_2 int 1
            set FeaturesOpenID int 11
            set Gold string 1e6
            set Diamond string 100
            start
            wait 0.5
        )");
    }

    static CurrencyMgr& Wallet() { return CurrencyMgr::Instance(); }
    static FactoryMgr& Factories() { return FactoryMgr::Instance(); }
    /// A click that gets through whatever covers the button.
    static void Click(std::string_view path) { Find(path).Get<Button>().onClick.Emit(); }
};

TEST_F(ProgressWindows, TheFreeGiftIsPaidOnceThoughTappedWhileItCloses) {
    Play("open FreeGiftWindow\nwait 0.5");
    // No Play stands between the two clicks, so no scripted time passes and the second reaches the
    // button before the window has gone.
    for (int tap = 0; tap < 2; ++tap) Click("Win_FreeGiftWindow/Root/BG/btnCollect");
    EXPECT_EQ(Wallet().Diamond(), 101);
    // The gift is one diamond and sixty seconds of income; a second payment would show as 102
    // diamonds.
    EXPECT_NEAR(Wallet().Gold(), 1e6 + 60 * Factories().secondIncome, 1);
}

TEST_F(ProgressWindows, RowsOfAClosingWindowSellNothing) {
    for (const auto& [window, button] :
         {std::pair{"ShopWindow", "TimeWarp/plane/item/BG/btnBuy"}, std::pair{"UpgradeWindow", "Btns/btnUpgrade"}}) {
        WindowMgr::OpenWindow(window);
        Play("wait 0.5");
        // The click follows the close without a wait, while Find can still reach the row's button.
        WindowMgr::CloseWindow(window);
        Click(button);
        // Compared exactly, and the wallet is not refilled between rounds, so the second window is
        // also measured from the fixture's amounts.
        EXPECT_EQ(Wallet().Gold(), 1e6) << window;
        EXPECT_EQ(Wallet().Diamond(), 100) << window;
    }
}

TEST_F(ProgressWindows, AResearchRowKeepsItsPriceAndItsFreeLevelApartAndInside) {
    Wallet().AddCoin(-Wallet().Gold());  // nothing affordable: every common row offers its free level
    Play("open UpgradeWindow\nwait 1");
    int rows = 0;
    for (const auto& button : Find("Win_UpgradeWindow").FindAllBelow<Button>()) {
        const Node& free = button->node();
        if (free.name != "btnAds" || !free.ActiveInTree()) continue;
        // The two buttons share a parent, and the parent of that is the row, so all three
        // rectangles belong to the same line of research.
        const Node& buttons = *free.Parent();
        const auto price = Interface::ScreenRect(buttons.At("btnUpgrade"));
        const auto ad = Interface::ScreenRect(free);
        const auto row = Interface::ScreenRect(*buttons.Parent());
        ASSERT_TRUE(price && ad && row);
        ++rows;
        const float gap = 4;  // pixels on the default screen, whose y runs up
        // With y running up, the price button lies above the free one. A price from 60 to 90 and a
        // free level from 20 to 50 leave a gap of 10; in a row from 10 to 100 both margins are 10
        // too.
        EXPECT_GE(price->min.y - ad->max.y, gap) << "the two buttons touch";
        EXPECT_GE(row->max.y - price->max.y, gap) << "the price sits on the row's top edge";
        EXPECT_GE(ad->min.y - row->min.y, gap) << "the free level sits on the row's bottom edge";
    }
    // Without this count the test would pass on a window where the loop skipped every button.
    EXPECT_GE(rows, 3);
}

TEST_F(ProgressWindows, AWarpPaysItsIncomeAndABoostDoublesIt) {
    // Read before the purchase, so the 900 seconds of the warp are valued at the income it started
    // from.
    const double income = Factories().secondIncome;
    Play("tap Coin/BtnAdd\nwait 0.5\ntap TimeWarp/plane/item/BG/btnBuy\nuntil hidden Win_MsgTipWindow");
    EXPECT_NEAR(Wallet().Gold(), 1e6 + 900 * income, 1);
    Play("tap Boost/plane/item/BG/btnBuy");
    FloorInfo& floor = *Factories().GetFloorInfo(1);
    // Emptied first so that the coin read below is the yield of this one AddCoin: a gain of 5 must
    // leave 10 under the boost.
    floor.factoryInfo->SetCoin(0);
    floor.AddCoin(false);
    EXPECT_NEAR(floor.factoryInfo->Coin(), 2 * floor.gain, 1e-3);
}

TEST_F(ProgressWindows, TheShopOpensAtThePageAskedFor) {
    // World height of a node's upper edge, so nodes at different depths of the tree can be
    // compared.
    const auto top = [](const Node& node) { return node.LocalToWorld({0, node.LocalRect().max.y, 0}).y; };
    for (const auto& [page, path] :
         {std::pair{ShopPageType::Boost, "groups/Boost"}, std::pair{ShopPageType::TimeWarp, "groups/TimeWarp"},
          std::pair{ShopPageType::None, "groups"}}) {
        // A page counts as reached when its group's upper edge meets that of the scroll area; None
        // must show the list from its beginning. The shop is closed after each round, so the next
        // page is asked of a fresh opening.
        ShopWindow::OpenWindow(page);
        Play("wait 0.5");
        EXPECT_NEAR(top(Find(path)), top(Find("Win_ShopWindow/Root/Scroll")), 0.01) << path;
        Play("tap Win_TopDataWindow/Root/up/btnClose\nwait 0.5");
    }
}

TEST_F(ProgressWindows, TheShopsGroundHidesTheFactorySoThatOnlyTheShopIsDrawn) {
    const auto triangles = [this] {
        // Play returns the script's output as text, and the triangle count is cut out of it. The
        // text stays in a named variable because the match refers into it.
        const std::string figures = Play("measure 0.05");
        std::smatch found;
        EXPECT_TRUE(std::regex_search(figures, found, std::regex(R"("triangles": (\d+))"))) << figures;
        return std::stoi(found[1]);
    };
    const int factory = triangles();
    Play("tap Coin/BtnAdd\nwait 0.5");
    const int shop = triangles();
    // A floor under the first figure proves that the factory was really being drawn; otherwise a
    // low count in the shop would mean little.
    EXPECT_GT(factory, 5000);
    EXPECT_LT(shop, 2000);  // the factory's models alone are many times as many
    Play("tap Win_TopDataWindow/Root/up/btnClose\nwait 0.5");
    EXPECT_GT(triangles(), factory / 2);
}

TEST_F(ProgressWindows, AnEndedConveyorOfferClosesItsWindowButHonoursAnAdvertisementUnderWay) {
    Factories().ShowConveyorSkin();
    Play("wait 0.5\nexpect text btnReplace/txtTime 03:00");
    // The offer counts up to the 180 seconds shown as 03:00, so this leaves a hundredth of a
    // second.
    Factories().curSkinSaveTime = 179.99f;  // it ends between two looks at the clock
    Play("until hidden Win_ConveyorWindow 1");

    Factories().ShowConveyorSkin();
    // Kept in a local, because the comparison comes after the offer has run out.
    const int skin = Factories().curSaveSkinID;
    Play("wait 0.5\ntap btnReplace");
    // The offer is put at its end after the advertisement began and before it finishes, and the
    // skin must still be given.
    Factories().curSkinSaveTime = 179.99f;
    Play("ad finish");
    EXPECT_EQ(Factories().GetCurInfo()->ConveyorSkinID(), skin);
}

TEST_F(ProgressWindows, OneOpeningGivesOnePrestigeAndOneStep) {
    FloorInfo* floor = Factories().GetFloorInfo(1);
    int actions = 0;
    ResetFloorWindow::OpenWindow(floor, [&] { ++actions; });
    Play("wait 0.5\ntap Buttons/btnAD\nwait 1");
    // One press while the advertisement runs and another after it has finished: neither may add a
    // second prestige or a second call of the action.
    Click("Buttons/btnAD");
    Play("ad finish");
    Click("Buttons/btnAD");
    Play("wait 5");
    EXPECT_EQ(floor->PrestigeLv(), 1);
    EXPECT_EQ(actions, 1);

    FactoryInfo* factory = Factories().GetCurInfo();
    UpgradeFactoryWindow::OpenWindow(factory);
    // With the fixture's gold the step is refused with a message and the factory stays at step 0;
    // only then is the wallet filled.
    Play("wait 0.5\ntap btnReborn/unActive\nexpect text Win_MsgTipWindow \"Not much cash\"");
    EXPECT_EQ(factory->FactoryStep(), 0);
    Wallet().SetGold(1e100);
    for (int tap = 0; tap < 2; ++tap) Click("layout/btnReborn");
    EXPECT_EQ(factory->FactoryStep(), 1);
    // The step has to reach the scene as well as the data, so the name of the floor's node is
    // checked too.
    EXPECT_NE(FactoryCtrl::Instance().GetView(1)->node().name.find("Factory_1_2"), std::string::npos);
}

TEST_F(ProgressWindows, TwoMissionsCollectedTogetherArePaidOnceAndBothRowsComeBack) {
    for (int slot : {0, 1}) {
        MissionInfo& mission = *MissionMgr::Instance().GetMissionInfo(slot);
        mission.missionData = nullptr;
        mission.SetData(MissionType::Earn, 10, 7);
        // Progress equals the goal of 10, so both missions can be collected as soon as the window
        // opens.
        mission.SetCurValue(10);
    }
    // The second row is collected 0.2 seconds after the first, and then both buttons are pressed
    // again before the rows have settled.
    Play("tap BtnTask\nwait 0.5\ntap mission/BG/btnCollect\nwait 0.2\ntap mission/BG/btnCollect#2");
    Click("mission/BG/btnCollect");
    Click("mission/BG/btnCollect#2");
    // 100 + 7 + 7; a single repeated payment would already give 121.
    EXPECT_EQ(Wallet().Diamond(), 114);
    Play("wait 1.5");
    EXPECT_EQ(Find("mission/BG").LocalPosition().x, 0);
    EXPECT_EQ(Find("mission/BG#2").LocalPosition().x, 0);
    Play("tap Win_MissionWindow/Root/BG/btnClose\nuntil hidden Win_MissionWindow 1");
}

TEST_F(ProgressWindows, AMissionBarCountsHowFarItHasCome) {
    // Slot, goal, progress and the count its bar shows: whole units, never past the goal.
    const struct {
        int slot;
        double target, progress;
        std::string_view count;
    } cases[] = {{0, 5, 3, "3/5"}, {1, 5, 9, "5/5"}, {2, 4, 0, "0/4"}};
    for (const auto& c : cases) {
        MissionInfo& mission = *MissionMgr::Instance().GetMissionInfo(c.slot);
        mission.missionData = nullptr;
        mission.SetData(MissionType::Spend, c.target, 7);
        mission.SetCurValue(c.progress);
    }
    Play("tap BtnTask\nwait 0.5");
    for (const auto& c : cases) {
        // Slots count from 0 and the # suffix from 1, so slot 2 is read from Text#3.
        const std::string bar = "mission/BG/fillBg/Text#" + std::to_string(c.slot + 1);
        Play("expect visible " + bar);
        EXPECT_EQ(Find(bar).Get<Label>().Text(), c.count) << "slot " << c.slot;
    }
}

TEST_F(ProgressWindows, MedalsArePagedByTheirSlots) {
    Play("open RebornWindow");
    const Node& row = Find("medal/medals");
    std::vector<RebornMedalView> medals = RebornMedalView::BindRow(row);
    for (const auto& [count, expected] : {std::pair{0, "-----"}, {5, "12345"}, {7, "67---"}}) {
        RebornMedalView::ShowRow(medals, count);
        std::string shown;
        for (const auto& slot : row.Children()) {
            // One character for each slot: a dash where the unactive mark shows, otherwise the
            // slot's number. Seven medals fill the second page as "67---", while exactly five stay
            // on the first as "12345".
            shown += slot->At("unactive").ActiveSelf() ? "-" : slot->Get<Label>("Text").Text();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(ProgressWindows, AWorldTooDearTakesNothing) {
    Play("tap btnNextPortal\nwait 0.5\ntap TopBG/btnUnlock\nexpect text Win_MsgTipWindow \"Not much cash\"");
    // The refusal must come before any payment, so the gold is compared exactly.
    EXPECT_EQ(Wallet().Gold(), 1e6);
    EXPECT_FALSE(WorldMgr::Instance().GetInfo(101)->WorldUnlock());
}

TEST_F(ProgressWindows, OnTheOldMapAWorldIsEarnedByFinishingTheFactories) {
    WorldMgr::newMap = false;
    NewWorldWindow::OpenWindow(101);
    Play("wait 0.5\nexpect hidden TopBG/btnUnlock\nexpect visible pointBg\nexpect hidden pointBg/yes");
    // Entering is refused while floors are missing: the saved world remains 100.
    Play("tap TopBG/btnEnter\nexpect pref CurWorldID = 100");
    for (int floor = 1; floor <= FactoryMgr::maxFloorCount; ++floor) Factories().GetFloorInfo(floor)->SetLv(1);
    Wallet().AddCoin(1);
    Play("expect visible pointBg/yes\ntap TopBG/btnEnter\nexpect pref CurWorldID = 101");
    Play("expect visible Win_WorldTipWindow");
}

TEST_F(ProgressWindows, AWorldTipIsUsedUpWhileTipsAreOff) {
    WorldMgr& worlds = WorldMgr::Instance();
    // Set once, before both rounds. If the visit with tips off left the flag standing, the second
    // visit, with tips on, would open the window.
    worlds.GetInfo(101)->showWorldTip = true;
    for (bool enabled : {false, true}) {
        JsonMgr::Instance().jsonInfo.new_world_tip_enable = enabled;
        worlds.NextWorld(101, true);
        EXPECT_FALSE(WindowMgr::IsOpen("WorldTipWindow"));
    }
}

}  // namespace
