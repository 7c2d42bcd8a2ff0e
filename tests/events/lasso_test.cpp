/*
 * Plays the lasso event with scripted taps, drags and absences, and reads the outcome from the
 * event's singletons, the stored prefs and the nodes on screen. Prefs and seeded animals have to
 * be set before Enter, which runs start and opens the event. Throw starts a lasso and returns
 * while it is still flying, and Catch also waits until it is done, so a test picks one or the
 * other by whether it wants to interfere in mid-flight. A new cycle is reached by completing the
 * event and staying away for a day.
 */
#include <algorithm>
#include <map>

#include "engine/ui/interface.h"
#include "event_fixture.h"
#include "events/lasso/corral/cowboy_ctrl.h"
#include "events/lasso/corral/factory_view.h"
#include "events/lasso/cowboy_mgr.h"
#include "events/windows/merge_game_info_window.h"

namespace Cowboy {
namespace {

// Inherits an event that is already running and past its tutorial; a test that wants the tutorial
// sets the guide pref back before Enter.
class LassoTest : public EventTest {
protected:
    void Enter() { Play("start\ntap BtnLasso\nwait 0.2"); }
    static CowboyMgr& Event() { return CowboyMgr::Instance(); }
    // Looked up afresh on each call, so a test holds no reference to the board across Complete or
    // StartMergeGame.
    static FactoryInfo& Board() { return *Event().curFactoryInfo; }
    static FactoryView& Corral() { return *CowboyCtrl::Instance().curFactory; }

    /// Waits for a cow to come in range, makes it of that kind, and taps the lasso button.
    void Throw(CowboyAnimalType kind) {
        while (Corral().LaneInRange()) Play("wait 0.05");
        while (!Corral().LaneInRange()) Play("wait 0.05");
        // Sets the kind on all lanes, so the catch is of that kind whichever lane the lasso takes.
        // The first loop lets a cow already in range pass, so the tap comes early in the next
        // cow's passage.
        for (auto& lane : Corral().pointList) lane.animalType = kind;
        Play("tap btnRope");
    }
    // Polls the flag every 0.1 s with no limit of its own, so it returns only once inUseNoose has
    // cleared.
    void Catch(CowboyAnimalType kind) {
        Throw(kind);
        while (CowboyCtrl::Instance().inUseNoose) Play("wait 0.1");
    }
};

TEST_F(LassoTest, MissesAreFreeAndAFullBoardStillPays) {
    Enter();
    // This tap does not wait for a cow, and 1.6 s lets the throw run out before the count is read:
    // still five lassos and no coins.
    Play("tap btnRope\nwait 1.6");
    EXPECT_EQ(Event().Coin(), 0);
    EXPECT_EQ(Board().NooseCount(), 5);

    // Three catches fill the board; the two that follow find no place and bring the coins to 60.
    for (int i = 0; i < 3; ++i) Catch(CowboyAnimalType::Normal);
    EXPECT_FALSE(Board().CanAddAnimal());
    Catch(CowboyAnimalType::Double);
    Play("expect text Win_MsgTipWindow \"No slot available\"\nwait 2.5");
    Catch(CowboyAnimalType::Normal);
    EXPECT_EQ(Event().Coin(), 60);
    // The timer reads 05:00, which is 300 seconds, so 301 away runs it out and the label is back
    // at x5.
    Play("expect text btnAD/txtTime 05:00\nexpect hidden hand_01\naway 301\nwait 1.1\nexpect text txtRope x5");
}

TEST_F(LassoTest, AGoldenCowPaysOnceOrThreeTimesAndCostsNoLasso) {
    Play("set 1_CB_ANIMAL_LV int 4");
    Enter();
    Catch(CowboyAnimalType::Gold);
    // One golden cow pays 80: three times that with the advertisement is 240, and closing the
    // window on the second adds a single 80, for 320. The count of five at the end shows that
    // neither took a lasso.
    Play("wait 0.4\ntap Win_CowboyGoldenWindow/Root/BG/btnAD\nad finish");
    EXPECT_EQ(Event().Coin(), 240);
    Catch(CowboyAnimalType::Gold);
    Play("wait 0.4\ntap Win_CowboyGoldenWindow/Root/BG/btnClose");
    EXPECT_EQ(Event().Coin(), 320);
    EXPECT_EQ(Board().NooseCount(), 5);
}

TEST_F(LassoTest, LowerLevelsAreLikelier) {
    Play("set 1_CB_ANIMAL_LV int 9");
    Enter();
    std::map<int, int> drawn;
    for (int i = 0; i < 10000; ++i) ++drawn[Corral().GetRandomAnimalID()];
    // Read before the loop below, because drawn[level] would insert a missing level and hide that
    // it was not drawn.
    EXPECT_EQ(drawn.size(), 4);
    // The expected shares are 4000, 3000, 2000 and 1000 for levels 3 to 6, which add up to the
    // 10000 draws. The largest share has a standard deviation of about 49, so 200 leaves room for
    // chance.
    for (int level = 3; level <= 6; ++level) EXPECT_NEAR(drawn[level], (7 - level) * 1000, 200);
}

TEST_F(LassoTest, CollectingInTheMiddleOfAThrowCallsItOff) {
    Enter();
    // One moment just after the tap and one well into the flight; the assertion below makes sure
    // that the lasso is still out when the event is completed.
    for (const char* flight : {"wait 0.05", "wait 0.8"}) {
        Throw(CowboyAnimalType::Gold);
        Play(flight);
        ASSERT_TRUE(CowboyCtrl::Instance().inUseNoose);
        Event().Complete();
        Play("wait 5\nexpect hidden Win_CowboyGoldenWindow\naway 86400\nwait 1.5");
        Play("tap? Win_OfflineWindow/Root/BG/btnClose\nwait 0.5\ntap BtnLasso\nwait 0.2");
        Play("expect visible hand_01\nexpect hidden Rope_03");
        // A lane left marked as caught would keep its cow out of the new cycle's throws.
        for (const auto& lane : Corral().pointList) EXPECT_FALSE(lane.inCatch);
    }
    Catch(CowboyAnimalType::Normal);
    EXPECT_EQ(Board().NooseCount(), 4);
}

TEST_F(LassoTest, TheTutorialHandTapsTheLassoButtonClearOfItsCount) {
    // Overrides the fixture's guide pref, which would leave the hand hidden.
    Play("set CB_GUIDE_ID int 1");
    Enter();
    Play("wait 1.2\nexpect visible Win_MergeGameGuideWindow/Root/Click");
    struct Box {
        float left, right, bottom, top;
    };
    const auto box = [](const Node& node) {  // around the corners, since the hand is turned
        const auto corners = Interface::WorldCorners(node);
        Box around{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
        for (const Vec3& corner : corners) {
            around = {std::min(around.left, corner.x), std::max(around.right, corner.x),
                      std::min(around.bottom, corner.y), std::max(around.top, corner.y)};
        }
        return around;
    };
    // The button and its count are measured once, the hand in each pass, since only the hand
    // moves.
    const Box button = box(Find("btnRope"));
    const Box count = box(Find("btnRope/txtRope"));
    // Through one tap of the hand, which lasts a second.
    for (int moment = 0; moment < 10; ++moment) {
        Play("wait 0.1");
        const Vec3 tip = Find("Win_MergeGameGuideWindow/Root/Click").Position();
        EXPECT_TRUE(tip.x > button.left && tip.x < button.right && tip.y > button.bottom && tip.y < button.top);
        const Box hand = box(Find("Win_MergeGameGuideWindow/Root/Click/hand"));
        const bool covers =
            hand.left < count.right && count.left < hand.right && hand.bottom < count.top && count.bottom < hand.top;
        EXPECT_FALSE(covers) << moment;
    }
}

TEST_F(LassoTest, NothingIsDraggedUnderAWindow) {
    Seed("CB", {1, 1});
    Enter();
    Play("press Slot1\nmove Slot2\nexpect visible CowPanel/bg");
    MergeGameInfoWindow::OpenWindow(AnimalType::Cow, 10);
    Play("wait 0.4\nexpect visible Slot1/bg\nrelease");
    // A press by pixels lands even though the window covers the slot. The same point starts a drag
    // once the window is closed, which shows that it does lie on the slot.
    Play("press 91,1086\nmove CowPanel/bin\nexpect visible Slot1/bg\nrelease");
    Play(
        "tap Win_MergeGameInfoWindow/Root/BG/btnClose\nwait 0.4\npress 91,1086\nmove Slot2\nexpect visible "
        "CowPanel/bg");
    // Restarting the event in mid-drag must neither merge the two cows nor lose the lifted one, so
    // both places still hold 1.
    Event().StartMergeGame(false);
    Play(
        "release\ntap BtnLasso\nexpect visible Slot1/bg\nexpect pref 1_1_CB_ANIMAL_ID = 1\nexpect pref "
        "1_2_CB_ANIMAL_ID = 1");
}

// The pacing brought an advertisement as the player dragged: the drag was meant for the corral's board, before the
// card could be seen. Once the finger is up the card takes the presses, and one the player asked for takes them at
// once.
TEST_F(LassoTest, ADragBegunOrHeldAsAnUnaskedCardComesIsTheBoards) {
    Seed("CB", {1, 1, 2, 2});
    Play("set 1_CB_ANIMAL_LV int 4");
    EnterWithAdvertisementsDue("BtnLasso");
    // Reads the first three places anew on each call. They go from 1, 1, 2 to 0, 2, 2 when the
    // first pair merges, then to 0, 0, 3 when the second does.
    const auto cows = [] {
        return std::vector{Board().GetFloorInfo(1)->AnimalID(), Board().GetFloorInfo(2)->AnimalID(),
                           Board().GetFloorInfo(3)->AnimalID()};
    };
    Play("press Slot1");
    ShowUnasked();
    Play("move Slot2 0.2\nwait 0.8\nrelease\nwait 0.5");
    EXPECT_EQ(cows(), (std::vector{0, 2, 2})) << "held from before the card, past its first moments";
    Play("ad close\nwait 1");

    ShowUnasked();
    Play("wait 0.1\npress Slot2\nmove Slot3 0.2\nrelease\nwait 0.5");
    EXPECT_EQ(cows(), (std::vector{0, 0, 3})) << "begun in the card's first moments";

    // The first pass uses the card still open from the step above and waits until it takes
    // presses; the second opens a rewarded one and presses after 0.1 s. Neither drag may move the
    // cow from place 3.
    for (const bool asked : {false, true}) {
        if (asked) ZTAdMgr::Instance().ShowRewardAD(ADType::Spin, {});
        Play(asked ? "wait 0.1" : "wait 0.5");
        Play("press " + PixelsOf("Slot3") + "\nmove " + PixelsOf("Slot1") + " 0.2\nexpect hidden CowPanel/bg");
        Play("release\nad close\nwait 1");
        EXPECT_EQ(cows(), (std::vector{0, 0, 3})) << (asked ? "asked for: at once" : "unasked: once it is in");
    }
}

TEST_F(LassoTest, ANewCycleShowsNoOldLevels) {
    // Places 2 and 3 are seeded empty, so only 1 and 4 have a level to show before the cycle
    // changes.
    Seed("CB", {3, 0, 0, 5});
    Enter();
    Play("expect visible Slot1/bg/bgLv\nexpect visible Slot4/bg/bgLv");
    Event().Complete();
    Play("away 86400\nwait 1.5\ntap? Win_OfflineWindow/Root/BG/btnClose\nwait 0.5\ntap BtnLasso");
    Play("expect hidden Slot1/bg/bgLv\nexpect hidden Slot4/bg/bgLv\nexpect visible Slot4/bg/Lock");
}

}  // namespace
}  // namespace Cowboy
