/*
 * Plays the chicken merging event and checks its figures, its drags, its bonuses and what its
 * camera shows. Seeds and prefs go in before start; Enter then opens the event, while the tests of
 * stored figures and away pay run start themselves. Input goes through scripts, and results are
 * read from the manager's floors, the prefs and the scene's nodes. Several tests break into a drag
 * or a running cycle on purpose, so the order of press, interruption and release is what they are
 * about.
 */
#include "engine/core/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "event_fixture.h"
#include "events/merge/merge_game_mgr.h"
#include "events/merge/scene/camera_view.h"
#include "events/merge/scene/factory_view.h"
#include "events/merge/scene/merge_game_ctrl.h"
#include "factory_scene/effects/fly_reward_proxy.h"
#include "framework/ui/msg_tip_window.h"
#include "windows/hud/fly_reward_window.h"

namespace MergeGame {
namespace {

// Floors are looked up through the manager on each call, so the checks read the current factory
// even after a restart.
class MergeTest : public EventTest {
protected:
    void Enter() { Play("start\ntap BtnMerge\nwait 0.3"); }
    static MergeGameMgr& Event() { return MergeGameMgr::Instance(); }
    static FloorInfo& Floor(int id) { return *Event().curFactoryInfo->GetFloorInfo(id); }
    // The first three floors only; 0 stands for a floor with no chicken on it, which is also how a
    // floor reads while its chicken is being dragged.
    static std::vector<int> Chickens() { return {Floor(1).AnimalID(), Floor(2).AnimalID(), Floor(3).AnimalID()}; }
};

TEST_F(MergeTest, Figures) {
    Seed("MG", {1, 10});
    Play("set 1_MG_BUY_COUNT int 20\nstart");
    EXPECT_EQ(Floor(1).gain, 10);
    EXPECT_EQ(Floor(2).gain, 1752);
    EXPECT_NEAR(Event().GetSecondIncome(), 3508.5, 0.1);
    EXPECT_NEAR(Event().curFactoryInfo->GetAnimalCost(), 180.61, 0.01);
    const std::vector<double> permits{0, 5000, 10000, 20000, 40000, 120000, 360000, 1080000};
    // The table starts at floor 3, so floor 3 costs 0, floor 4 costs 5000 and floor 10, at index
    // 7, costs 1080000.
    for (int id = 3; id <= 10; ++id) EXPECT_EQ(Floor(id).GetUnlockCost(), permits[id - 3]);
    EXPECT_EQ(Floor(10).GetUnlockTime(), 640);
}

TEST_F(MergeTest, AwayPayIsAFifthOfTheIncomeAndIsPaidOnce) {
    Seed("MG", {1});
    // The stored hour may grow by less than five seconds here, so the 200 seconds away are not
    // added to it. Opening the event then sets it to 0, which keeps it from being paid again.
    Play("set MG_OFFLINE_TIME int 3600\nstart\naway 200\nexpect pref MG_OFFLINE_TIME < 3605");
    Play("tap BtnMerge\nexpect pref MG_OFFLINE_TIME = 0");
    // A fifth of 4.3 a second over 3600 seconds is 3096, on top of the 4500 coins at the start:
    // 7596 in all.
    EXPECT_NEAR(Event().Coin(), 4500 + 4.3 * 3600 * 0.2, 4);
}

TEST_F(MergeTest, AnInterruptedDragPutsTheChickenBack) {
    Seed("MG", {1, 2, 3});
    Enter();
    // Both run with the finger still down. The second pass repeats the same drag, so it also needs
    // the first to have put the chicken back.
    const std::vector<std::function<void()>> interruptions{
        [] { MsgTipWindow::ShowTip("Not much cash"); },
        [] { Event().StartMergeGame(false); },
    };
    for (const auto& interrupt : interruptions) {
        Play("press ChickenPoint#1\nmove ChickenPoint#2");
        // The lifted chicken has left its floor in memory, but the pref still holds it until the
        // drag is settled.
        ASSERT_EQ(Chickens(), (std::vector{0, 2, 3}));
        Play("expect pref 1_1_MG_ANIMAL_ID = 1");
        interrupt();
        Play("wait 0.1\nrelease\nwait 2.5");
        EXPECT_EQ(Chickens(), (std::vector{1, 2, 3}));
    }
}

// The pacing brought an advertisement as the player dragged: the drag was meant for the scene, before the card could
// be seen. Once the finger is up the card takes the presses, and one the player asked for takes them at once.
TEST_F(MergeTest, ADragBegunOrHeldAsAnUnaskedCardComesIsTheScenes) {
    // The same merges as on the lasso board: 1, 1, 2 becomes 0, 2, 2 when the first two join, then
    // 0, 0, 3.
    Seed("MG", {1, 1, 2, 2});
    Play("set 1_MG_ANIMAL_LV int 4");
    EnterWithAdvertisementsDue("BtnMerge");
    Play("press ChickenPoint#1");
    ShowUnasked();
    Play("move ChickenPoint#2 0.2\nwait 0.8\nrelease\nwait 0.5");
    EXPECT_EQ(Chickens(), (std::vector{0, 2, 2})) << "held from before the card, past its first moments";
    Play("ad close\nwait 1");

    ShowUnasked();
    Play("wait 0.1\npress ChickenPoint#2\nmove ChickenPoint#3 0.2\nrelease\nwait 0.5");
    EXPECT_EQ(Chickens(), (std::vector{0, 0, 3})) << "begun in the card's first moments";

    // No new card is opened here: it is the one from the step above, now old enough to take the
    // press. Pixels are used because the card covers the floors.
    Play("wait 0.5\npress " + PixelsOf("ChickenPoint#3") + "\nmove " + PixelsOf("ChickenPoint#4") + " 0.2");
    EXPECT_EQ(Chickens(), (std::vector{0, 0, 3})) << "the card takes a press once it is in";
    Play("release\nad close\nwait 1");

    ZTAdMgr::Instance().ShowRewardAD(ADType::Spin, {});
    Play("wait 0.1\npress " + PixelsOf("ChickenPoint#3") + "\nmove " + PixelsOf("ChickenPoint#4") + " 0.2");
    EXPECT_EQ(Chickens(), (std::vector{0, 0, 3})) << "an advertisement asked for takes it at once";
    Play("release\nad close");
}

TEST_F(MergeTest, APressOnTheBubbleLiftsNoChickenAndItsBonusesStayInTheEvent) {
    Seed("MG", {1, 2, 3});
    Enter();
    Node& bubble = Find("Win_MergeGameWindow/Root/FlyReward");
    bubble.SetActive(true);
    // Switched off before the bubble is placed, so that the position set next, right over the
    // chicken of floor 2, still holds when the press comes.
    bubble.Get<FlyRewardProxy>().SetEnabled(false);
    bubble.SetPosition(MergeGameCtrl::Instance().cameraView->WorldToUI(Find("ChickenPoint#2").Position()));
    Play("press Win_MergeGameWindow/Root/FlyReward/Button\nwait 0.1");
    EXPECT_EQ(Chickens(), (std::vector{1, 2, 3}));
    Play("release\nwait 0.5\nexpect visible Win_FlyRewardWindow");

    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 10000);
    // The 10000 of the bonus go on top of the 4500 coins at the start, so the event's own purse
    // holds at least 14500.
    Play("tap Win_FlyRewardWindow/Root/BG/btnCollect\nad finish\nexpect pref MG_COIN > 14499");
    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0);
    Play(
        "wait 0.5\ntap btnBoost\nad finish\nwait 2\nexpect visible "
        "Win_MergeGameWindow/Root/Top/LeftPanel/TimeProgress/Boost");
    Play("tap Win_MergeGameWindow/Root/up/btnClose");
    // Read once the event's window is closed. Three seconds later it must be the same, as the
    // boost runs down only inside the event.
    const int left = Event().GetTime(FlyRewardType::Boost);
    Play("wait 3");
    EXPECT_EQ(Event().GetTime(FlyRewardType::Boost), left);
    EXPECT_NEAR(left, 297, 1);
}

TEST_F(MergeTest, ANewCycleBringsTheCameraBackToTheFirstFloors) {
    Seed("MG", {1, 1, 1, 1, 1, 1, 1, 1});
    Enter();
    CameraView& camera = *MergeGameCtrl::Instance().cameraView;
    // Both later positions are measured from this one, taken before anything has scrolled.
    const float bottom = camera.node().Position().z;
    camera.CameraToLastLockFloor();
    Play("wait 2");
    // Eight open floors put the view 8 times 2.4 plus 1.75, or 20.95, above the start. After the
    // new cycle three floor views are left, and the same call goes only 7.2 up.
    EXPECT_NEAR(camera.node().Position().z, bottom + 8 * 2.4 + 1.75, 0.01);
    Event().Complete();
    Play("away 86400\nwait 1.5\ntap? Win_OfflineWindow/Root/BG/btnClose\nwait 0.5\ntap BtnMerge\nwait 1");
    EXPECT_NEAR(camera.node().Position().z, bottom, 0.01);
    EXPECT_EQ(MergeGameCtrl::Instance().curFactory->floorViews.size(), 3);
    camera.CameraToLastLockFloor();
    Play("wait 2");
    EXPECT_NEAR(camera.node().Position().z, bottom + 3 * 2.4, 0.01);
}

TEST_F(MergeTest, TheNextPermitComesIntoViewWhenALineOpens) {
    Seed("MG", {1, 1, 1});
    Play("set MG_COIN string 1000000");
    Enter();
    const Camera& camera = MergeGameCtrl::Instance().cameraView->node().Get<Camera>();
    float barFoot = Screen::Size().y;  // in pixels from the foot of the screen, as the camera counts them
    for (const Vec3& corner : Interface::WorldCorners(Find("Win_MergeGameWindow/Root/up/BG/Coin"))) {
        barFoot = std::min(barFoot, Interface::WorldToScreen(corner).y);
    }
    // Floor 5 puts its permit on the terrace, and floor 6 is the first line there.
    for (const int id : {4, 5, 6, 7}) {
        // The first call takes the permit and starts its wait, the skip ends the wait, and the
        // second call opens the line. The permits of floors 4 to 7 come to 75000, well within the
        // million seeded.
        Floor(id).Unlock();
        Floor(id).SkipUnlockTime();
        Floor(id).Unlock();
        Play("wait 2");
        ASSERT_EQ(Floor(id).Lv(), 1);
        // Heights here count upward from the foot of the screen, so the title has to be below the
        // bar and the price above the lowest third.
        const float title = camera.WorldToScreen(Find("BuildingPermit/TextEfficiency").Position()).y;
        const float price = camera.WorldToScreen(Find("BuildingPermit/btnUpgrade").Position()).y;
        EXPECT_LT(title, barFoot - 60) << id;  // with room for the title's own height
        EXPECT_GT(price, Screen::Size().y / 3) << id;
    }
}

TEST_F(MergeTest, EveryEggOfAFullFactoryReachesTheCarton) {
    Seed("MG", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    Enter();
    // The second pass keeps the factory running and adds the boost, so the eggs come on top of
    // those already on the belts.
    for (const bool boosted : {false, true}) {
        if (boosted) Event().OpenBoost();
        Play("wait 30");
        const Node& yard = MergeGameCtrl::Instance().curFactory->node();
        const auto eggs = yard.FindAllBelow<RigidBody>();
        // Makes sure that the loop below has a crowd of eggs to check; one that fell off the belts
        // would sink below -1.
        EXPECT_GT(eggs.size(), 100);
        for (const auto& egg : eggs) ASSERT_GT(egg->node().Position().y, -1);
    }
}

}  // namespace
}  // namespace MergeGame
