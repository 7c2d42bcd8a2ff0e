/*
 * Runs the main factory scene through whole sessions and checks its conveyors, boards, camera and
 * tappable eggs, then measures on several screen sizes that nothing covers what the player has to
 * see. The tests set prefs first and call Start, which writes the factory's state, starts the game
 * and closes the opening windows. Layout checks turn nodes into boxes, either in pixels or in
 * design units, and compare them while the camera is stepped through its range or sent to a line.
 * Waits matter throughout, since slides, shows and pop-ups take time to play. Many tests also
 * count what they examined, so that an empty scene cannot pass.
 */
#include <set>

#include "economy/boosts/boost_mgr.h"
#include "economy/cards/floor_card_info.h"
#include "economy/cards/random_egg_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "factory_scene/camera_ctrl.h"
#include "factory_scene/effects/fx_earn_proxy.h"
#include "factory_scene/factory_ctrl.h"
#include "factory_scene/factory_view.h"
#include "factory_scene/floors/floor_view.h"
#include "factory_scene/products/egg_recycle_proxy.h"
#include "factory_scene/products/finished_product_view.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/window_mgr.h"
#include "support/game_test.h"

namespace {

// Base of all the fixtures below. Its helpers look up the current factory on each call, so they
// keep working after a reset or a change of factory has put another view in place.
class FactorySceneTest : public GameTest {
protected:
    /// Starts in one of the three shipped factories, with its lowest floors at these levels.
    void Start(int factory, const std::vector<int>& levels, int step = 0) {
        // Gives enough gold that the tests can buy lines and levels at once. All prefs are written
        // before start, so whatever a test adds has to be set before it calls Start.
        Play("set FeaturesOpenID int 11\nset Gold string 1e12");
        // Opens the worlds between the first and the chosen one: none for factory 1, worlds 101
        // and 102 for factory 3, whose own world is 99 + 3 = 102.
        for (int world = 101; world < 100 + factory; ++world) Play(Format("set {0}_WorldUnlock int 1", world));
        Play(Format("set CurWorldID int {0}\nset CurFactoryID int {1}", 99 + factory, factory));
        Play(Format("set Factory_{0}_Step int {1}", factory, step));
        // Each factory numbers ten floors of its own: factory 1 begins at floor 1, factory 2 at 11
        // and factory 3 at 21. Floors beyond the given levels are not set.
        int floorID = factory * 10 - 9;
        for (int lv : levels) Play(Format("set {0}_Floor_{1} int {2}", factory, floorID++, lv));
        Play("start");
        CloseDialogs();
    }

    /// Hens and cows share the first world, so that an arrow leads from one to the other.
    void StartWithNeighbour() {
        // Replaces the world table before Start runs the game. World 100 now spans factories 1 to
        // 2, so the arrow from the hens leads to a factory in the same world.
        WriteAsset("refdata/world.txt",
                   "Worlds\nIndex\tMapName\tStartFactory\tEndFactory\tPortalName\tIconStr\n"
                   "100\tSunny Roost\t1\t2\tPortal_100\tworld_hens\n101\tClover Meadow\t3\t3\tPortal_101\tworld_cows\n"
                   "102\tWoolly Heights\t3\t3\tPortal_102\tworld_sheep\n");
        Start(1, {1});
    }

    void CloseDialogs() {
        // Walks over a copy of the list, because closing a window changes which windows are open.
        for (const std::string& name : std::vector(WindowMgr::OpenList())) {
            if (name != "MainWindow" && name != "TopDataWindow") WindowMgr::CloseWindow(name);
        }
        // Gives the closing windows time to go before the next tap.
        Play("wait 0.5");
    }

    /// The ground view, where a change of factory puts the camera.
    void ToTheGround() {
        Send::SendMsg<SendType::FactoryChange>();
        Play("wait 0.1");
    }

    static FactoryCtrl& Ctrl() { return FactoryCtrl::Instance(); }
    static FactoryView& View() { return *Ctrl().GetView(FactoryMgr::Instance().CurFactoryID()); }
    static FloorInfo& Floor(int floorID) { return *FactoryMgr::Instance().GetFloorInfo(floorID); }
    static RandomEggMgr& Eggs() { return RandomEggMgr::Instance(); }

    // Counts by the node's own flag, not its parents', so the result is the state of the coat
    // itself. A full coat counts 6 in these tests and a shorn sheep 0.
    static int WoolShown(int floorID) {
        return static_cast<int>(
            std::ranges::count_if(Ctrl().FindFloorView(floorID)->animal->Descendants(),
                                  [](const auto& node) { return node->ActiveSelf() && Contains(node->name, "wool"); }));
    }

    template <class Test>
    bool Within(float seconds, Test test) {
        // Plays in steps of 0.1 s until the test holds or the time is up. The test runs before the
        // first wait, so a state that already holds costs no time, and once more for the result,
        // so it should change nothing.
        for (float waited = 0; waited < seconds && !test(); waited += 0.1f) Play("wait 0.1");
        return test();
    }

    void SendRandomEgg() {
        // The flag goes up before the message, as the tests take it for an egg on its way: it is
        // down again once the egg is tapped, missed or dropped.
        Eggs().inShowRandomEgg = true;
        Send::SendMsg<SendType::SpawnRandomEgg>();
    }

    void TapScene(Node& node) {
        const Vec2 point = *Interface::ScreenCentre(node);
        // Scripts count y from the top while the screen centre counts it from the bottom. On a
        // screen 1334 high, a node at y 600 is tapped at 1334 - 600 - 10 = 724, ten pixels above
        // its centre. The node must have a centre on screen.
        Play(Format("tap {0},{1}", static_cast<int>(point.x), Screen::Height() - static_cast<int>(point.y) - 10));
    }
};

// The parameter is the factory's number.
class FullFactoryTest : public FactorySceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullFactoryTest, EveryProductOfAllTenFloorsReachesTheCarton) {
    const int factory = GetParam();
    Start(factory, {25, 15, 10, 5, 1, 25, 15, 10, 5, 1});
    ASSERT_EQ(View().floorViews.size(), 10u);

    std::set<std::string> delivered;
    auto& action = View().Get<EggRecycleProxy>("Recycle").recycleAction;
    // Wraps the carton's own action: it notes the product's name, then calls the saved action, so
    // packing goes on as usual.
    action = [&delivered, pack = action](Node& product) {
        delivered.insert(product.name);
        pack(product);
    };
    for (int second = 0; second < 300; ++second) {
        // The boost covers only the last 20 of the 300 seconds, so the belts are watched at both
        // speeds.
        if (second == 280) FactoryMgr::Instance().OpenBoost();
        Play("wait 1");
        // Looks at the second belt once a second; a product that fell past it would be below 0.
        for (const auto& product : View().finishList)
            ASSERT_GT(product->node().Position().y, 0) << "it missed the belt";
    }
    // A random egg may turn up in five minutes. It is no line's product, so it is dropped to leave
    // exactly one name for each of the ten floors.
    delivered.erase("Product/RandomEgg(Clone)");
    EXPECT_EQ(delivered.size(), 10u);
    EXPECT_GT(View().curBoxCount, 12) << "a full stack must not stop the carton";
}

INSTANTIATE_TEST_SUITE_P(CowsAndSheep, FullFactoryTest, ::testing::Values(2, 3));

TEST_F(FactorySceneTest, EveryStepAndSkinHasItsLook) {
    Start(1, {1});
    for (int step = 1; step <= 3; ++step) {
        Ctrl().ResetAll();
        View().factoryInfo->StepUpgrade();
        // The steps go round in a ring of three models: step 1 shows model 2, step 2 shows model
        // 3, and step 3 is back at model 1, while the sign keeps counting 1, 2, 3.
        EXPECT_TRUE(Contains(View().node().name, Format("Factory_1_{0}", step % 3 + 1)));
        Play(Format("expect text collectUI/Canvas/stage {0}", step));
    }
    // A step upgrade takes away the open lines, so the first line is bought again to have a
    // conveyor whose material can be read.
    Floor(1).Upgrade(true, true);
    Play("wait 1");
    for (int skin = 1; skin <= 5; ++skin) {
        View().factoryInfo->SetSkinID(skin);
        const auto material = [](const char* path) { return Find(path).Get<Model>().GetMaterial()->name; };
        // The three parts of the conveyor take three variants of one skin: skin 2 gives
        // conveyorSkin_02_1 here, then _2 and _3 on the lines below.
        EXPECT_EQ(material("ground/productLine/Cylinder050"), Format("conveyorSkin_0{0}_1", skin));
        EXPECT_EQ(material("ground (1)/productLine2"), Format("conveyorSkin_0{0}_2", skin));
        EXPECT_EQ(material("eggLine 1"), Format("conveyorSkin_0{0}_3", skin));
    }
}

TEST_F(FactorySceneTest, AShornSheepIsChangedEvenAfterANewBreedOrARebuild) {
    Start(3, {25});
    // One full round: the wool has to go down to nothing, and soon after a sheep with all six
    // pieces has to stand there again. It can start at any point of the shearing.
    const auto expectShornAndChanged = [&] {
        EXPECT_TRUE(Within(15, [] { return WoolShown(21) == 0; }));
        EXPECT_TRUE(Within(3, [] { return WoolShown(21) == 6; }));
    };
    expectShornAndChanged();

    // Waits for a half-shorn sheep, so that the first change of breed falls in the middle of the
    // work.
    ASSERT_TRUE(Within(10, [] { return WoolShown(21) == 3; }));
    const int firstBreed = Floor(21).GetProductID();
    for (int breed : {firstBreed + 4, firstBreed}) {
        // The extra profit makes the floor produce that breed, as the check on productID confirms.
        // The loop goes to another breed and back again, so each change meets a sheep of a
        // different kind.
        Floor(21).cardInfo->SetExtraProfit(breed, 2);
        Send::SendMsg<SendType::RefreshAnimal>(21);
        EXPECT_EQ(Ctrl().FindFloorView(21)->productID, breed);
        // The new sheep arrives with its whole coat, whatever was left on the one before it.
        EXPECT_EQ(WoolShown(21), 6);
        expectShornAndChanged();
    }

    // Resets at the moment between the last piece of wool and the change of sheep; if the rebuild
    // lost the pending change, the round after it would never finish.
    ASSERT_TRUE(Within(15, [] { return WoolShown(21) == 0; }));
    Ctrl().ResetAll();
    expectShornAndChanged();
}

TEST_F(FactorySceneTest, TheCardGuideWaitsForAFloor) {
    Start(1, {1});
    View().factoryInfo->StepUpgrade();
    ASSERT_TRUE(View().floorViews.empty());
    // Two more steps complete the ring of three, so the model on show is the one that had a line,
    // although no line is open now.
    for (int step = 0; step < 2; ++step) View().factoryInfo->StepUpgrade();  // back in the model that had a floor
    Send::SendMsg<SendType::ShowMgrCardGuide>(true);
    // Find throws when there is no such node, which here means that the guide has put up no hand.
    EXPECT_THROW(Find("pointer"), std::exception);
}

TEST_F(FactorySceneTest, APortalOpensForALockedWorldAndClosesWithAnArrowOrAReset) {
    Start(1, {1});
    Play("tap btnNextPortal\nwait 0.5\nexpect visible stage/island");
    // The camera must not be dragged while the portal stands in front of the factory.
    EXPECT_FALSE(CameraCtrl::Instance().CanCtrl());
    Play("tap btnPre\nwait 0.5\nexpect hidden stage/island");
    EXPECT_TRUE(CameraCtrl::Instance().CanCtrl());

    Play("tap btnNextPortal\nwait 0.5");
    // Leaves the portal by a reset instead of the arrow. The flag, the arrows and the camera have
    // to come back just the same.
    Ctrl().ResetAll();
    Play("wait 0.5\nexpect hidden stage/island\nexpect visible btnNextPortal");
    EXPECT_FALSE(FactoryCtrl::inPortal);
    EXPECT_TRUE(CameraCtrl::Instance().CanCtrl());
}

TEST_F(FactorySceneTest, TheOldMapHasNoPortalBeyondItsLastWorld) {
    Start(3, {1});
    // With this off, the arrow after the last world must lead nowhere: no portal opens, and the
    // current world stays 102.
    WorldMgr::newMap = false;
    Play("tap btnNextPortal\nexpect visible BtnFarmBuild");
    EXPECT_FALSE(FactoryCtrl::inPortal);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 102);
}

TEST_F(FactorySceneTest, AFloorBoughtJustBeforeAnArrowTapIsThereOnReturn) {
    StartWithNeighbour();
    Floor(2).Upgrade();
    Play("tap btnNext\nwait 0.1");
    EXPECT_TRUE(Ctrl().inChange);
    EXPECT_GT(View().node().Position().x, 0) << "the higher factory comes in from the right";
    // Lets the slide and whatever the purchase started play out, then closes the windows before
    // going back.
    Play("wait 4");
    CloseDialogs();
    Play("tap btnPre\nwait 0.5\nexpect visible ChickenPoint#2");
    // The board has to be back at full size, not stuck at a scale from the middle of its
    // appearance.
    EXPECT_EQ(Find("productLineUI#2").LocalScale().x, 1);
}

TEST_F(FactorySceneTest, AWorldChangeOrAResetDuringASlideFreesTheArrows) {
    StartWithNeighbour();
    // Starts a slide and changes the world in the same moment. The view that is then current has
    // to rest at x 0, with the arrows free again.
    Ctrl().NextFactor(true);
    Send::SendMsg<SendType::WorldChange>(100);
    Play("wait 0.5");
    EXPECT_FALSE(Ctrl().inChange);
    EXPECT_EQ(View().node().Position().x, 0);

    Ctrl().NextFactor(false);
    // Makes sure that the reset below does fall into a running slide.
    ASSERT_TRUE(Ctrl().inChange);
    Ctrl().ResetAll();
    Play("wait 0.5");
    EXPECT_FALSE(Ctrl().inChange);
    EXPECT_TRUE(View().node().ActiveInTree());
}

TEST_F(FactorySceneTest, AModelPooledOffScreenComesBackAtTheOrigin) {
    Start(1, {1});
    // Moves the view off to the side as a slide would. The line is then upgraded while the mini
    // game hides the factory, and on return the view has to stand at the origin with its board
    // showing the new level.
    View().node().SetPosition({25, 0, 0});
    Send::SendMsg<SendType::MiniGameStart>(true);
    Floor(1).Upgrade(true);
    Play("expect hidden FactoryUI");
    Send::SendMsg<SendType::MiniGameStart>(false);
    EXPECT_EQ(View().node().Position().x, 0);
    Play("expect text Canvas/level \"LV 2\"");
}

TEST_F(FactorySceneTest, AResetCallsOffAnUnlockShow) {
    Start(1, {1});
    Floor(2).Upgrade();
    // Long enough for the show of the new line to have begun, but not to have ended, when the
    // reset comes.
    Play("wait 0.8");
    Ctrl().ResetAll();
    Play("tap Canvas/btnUpgrade#2\nexpect pref 1_Floor_2 = 2\nwait 4\nexpect hidden Win_NewChickenWindow");
}

TEST_F(FactorySceneTest, AMissingProductTemplateShowsNothing) {
    Start(1, {1});
    // Declared before the calls that cause it, so that the missing template counts as expected.
    Play("expect error Egg_99");
    ProductView& slot = Ctrl().FindFloorView(1)->GetProductView(7);
    // Tries both ends of the ride. At 1 a product would pass on to the second belt, but with no
    // template there must be none in the slot and none on that belt.
    for (float progress : {0.f, 1.f}) slot.SetProgress(99, progress, false);
    EXPECT_FALSE(slot.go);
    EXPECT_TRUE(View().finishList.empty());
}

TEST_F(FactorySceneTest, ADroppedRandomEggRestartsTheCountdown) {
    Start(1, {1, 1, 1});
    // The first pass drops the egg while it is only announced, the second when it already rides on
    // the belt. Both must clear the flag and set the short countdown, or no further egg would
    // come.
    for (bool riding : {false, true}) {
        SendRandomEgg();
        if (riding) {
            ASSERT_TRUE(Within(5, [] { return bool(Eggs().randomEgg); }));
        }
        Ctrl().FindFloorView(3)->HideAll();
        EXPECT_FALSE(Eggs().inShowRandomEgg);
        EXPECT_EQ(Eggs().maxRandomEggTime, RandomEggMgr::retryTime);
    }
}

TEST_F(FactorySceneTest, TheRandomEggCanBeTappedOnEitherBeltEvenAfterOneWasMissed) {
    Start(1, {1, 1, 1});
    SendRandomEgg();
    // Nobody taps this egg, so it rides to the end and is lost; the next one is then due after the
    // short retry time.
    ASSERT_TRUE(Within(15, [] { return !Eggs().inShowRandomEgg; }));
    EXPECT_EQ(Eggs().maxRandomEggTime, RandomEggMgr::retryTime);

    SendRandomEgg();
    ASSERT_TRUE(Within(5, [] { return bool(Eggs().randomEgg); }));
    Play("wait 1");
    // The missed egg did not complete the guide, so this one still has its hand, which is the
    // sprite looked for here.
    EXPECT_TRUE(Eggs().randomEgg->go->FindBelow<SpriteRenderer>()) << "the first egg comes with a hand";
    TapScene(*Eggs().randomEgg->go);
    EXPECT_FALSE(Eggs().randomEgg);
    EXPECT_TRUE(Eggs().RandomEggGuideComplete());
    CloseDialogs();

    SendRandomEgg();
    // This egg is left alone on the first belt and tapped on the second, where it is held in
    // randomEggFinish.
    ASSERT_TRUE(Within(10, [] { return bool(Eggs().randomEggFinish); }));
    Play("wait 2");
    TapScene(Eggs().randomEggFinish->node());
    EXPECT_FALSE(Eggs().randomEggFinish);
    // A tapped egg sets a longer countdown than a missed or dropped one.
    EXPECT_GT(Eggs().maxRandomEggTime, RandomEggMgr::retryTime);
}

TEST_F(FactorySceneTest, TheIncomeBoardCountsTheSpeedBoostOnce) {
    Start(1, {1});
    // Taken before the boost opens. The board must then show three times this figure; counting the
    // boost twice would make it nine times.
    const double plain = View().factoryInfo->secondIncome;
    FactoryMgr::Instance().OpenBoost();
    Play(Format("expect text collectUI/Canvas/TextEfficiency {0}/s", AcNumMgr::ACNum(plain * 3)));
}

TEST_F(FactorySceneTest, ABoardShowsProgressAndAtTheTopOffersPrestige) {
    Start(1, {1, 5, 25});
    // At level 1 the bar is one fifth full. At level 5 it has started over and shows one sixth,
    // not a full bar.
    EXPECT_FLOAT_EQ(Find("fillBg/fill#1").Get<Image>().fill, 1 / 5.f);
    EXPECT_FLOAT_EQ(Find("fillBg/fill#2").Get<Image>().fill, 1 / 6.f);
    Play("expect visible Canvas/btnReset\nexpect hidden Canvas/btnUpgrade#3\ntap Canvas/btnAcc");
    EXPECT_EQ(Floor(1).accStep, 1);

    // With prestige switched off in the settings, the board needs a refresh to change over. The
    // upgrade button is back, reads Max, and a tap on it leaves the level at 25.
    JsonMgr::Instance().jsonInfo.floor_prestige_enable = false;
    View().RefreshFloor(true);
    Play("expect text Canvas/btnUpgrade/bg/Text#3 Max\ntap Canvas/btnUpgrade#3\nexpect pref 1_Floor_3 = 25");
}

TEST_F(FactorySceneTest, ATimedFloorGoesFromPermitToTimerToItsPrice) {
    Start(1, {1, 1, 1, 1, 1});
    Play("wait 0.1");
    // With five lines open the next one needs a permit; the camera has to be there before the
    // permit can be tapped.
    Send::SendMsg<SendType::CameraToLastLockFloor>();
    Play("wait 1.2\nexpect text BuildingPermit/TextEfficiency \"GET BUILDING PERMIT\"\ntap BuildingPermit/btnUpgrade");
    CloseDialogs();
    // The diamond button only brings up a message here, so the wait goes on and the advertisement
    // is what ends it. After that the line shows an ordinary price.
    Play(R"(
        expect visible BuildingPermitPending
        tap BuildingPermitPending/btnDiamond
        expect visible Win_MsgTipWindow
        wait 3
        tap BuildingPermitPending/btnSkip
        ad finish
        until visible Lock/btnUpgrade 2
    )");
}

TEST_F(FactorySceneTest, DraggingTheTowerByAButtonBuysNothing) {
    Start(1, {1, 1});
    const Node& button = Find("Canvas/btnUpgrade");
    const Vec2 start = *Interface::ScreenCentre(button);
    // The script counts y from the top, so adding 60 drags the finger 60 pixels down the screen.
    Play(Format("press Canvas/btnUpgrade\nmove {0},{1}", int(start.x), Screen::Height() - int(start.y) + 60));
    // The finger must still be over the button, so that it is the length of the drag and not a
    // release elsewhere that prevents the purchase.
    ASSERT_TRUE(Interface::Reaches(Input::Position(), button));
    // The plain tap afterwards does buy, which proves that the button was working and the line
    // affordable.
    Play("release\nexpect pref 1_Floor_1 = 1\ntap Canvas/btnUpgrade\nexpect pref 1_Floor_1 = 2");
}

TEST_F(FactorySceneTest, TheCameraScrollsBetweenTheGroundAndTheHighestFloor) {
    Start(1, {1, 1, 1, 1, 1, 1, 1});
    ToTheGround();
    CameraCtrl& camera = CameraCtrl::Instance();
    // Measured from the ground view, so 0 means that the camera is as low as it starts.
    const auto height = [&] { return camera.node().Position().z - camera.defaultPos.z; };
    const char* dragDown = "press 600,200\nmove 600,1000\nrelease";
    Play(dragDown);
    // The height of the screen, 1334 pixels, stands for 15 units of the scene, so a drag of 800
    // pixels moves the camera by about 9.
    EXPECT_NEAR(height(), 800.f / 1334 * 15, 0.01f);
    Play(dragDown);
    Play(dragDown);
    // Three drags would add up to about 27, so the camera has stopped at its upper limit for seven
    // lines.
    EXPECT_NEAR(height(), 18.55f, 0.01f);

    // Drags the other way, which would lower the camera, at the edge of the screen beside the
    // settings. An open window has to keep the camera where it is.
    Play("open SettingWindow\nwait 0.5\npress 5,1000\nmove 5,200");
    EXPECT_NEAR(height(), 18.55f, 0.01f);
}

TEST_F(FactorySceneTest, EarnedAmountsOfOneLineDoNotPileUp) {
    Start(1, {25, 25, 25});
    Send::SendMsg<SendType::OpenBoost>();
    // Counts pairs of amounts on one line that are closer than half a unit. Faded ones are left
    // out, and amounts of different lines are not compared.
    const auto piled = [&] {
        int pairs = 0;
        for (const auto& floor : View().node().FindAllBelow<FloorView>()) {
            std::vector<Vec3> shown;
            for (const auto& popUp : floor->node().FindAllBelow<FxEarnProxy>()) {
                const Label& text = popUp->Get<Label>("Text");
                if (popUp->node().ActiveInTree() && text.color.a > 0.5f) shown.push_back(text.node().Position());
            }
            for (std::size_t a = 0; a < shown.size(); ++a) {
                for (std::size_t b = a + 1; b < shown.size(); ++b) pairs += glm::distance(shown[a], shown[b]) < 0.5f;
            }
        }
        return pairs;
    };
    int frames = 0, piledFrames = 0;
    for (int second = 0; second < 20; ++second) {
        Play("tap? Canvas/btnAcc\ntap? Canvas/btnAcc#2");
        // Thirty steps of 0.033 s make about one second, so 600 frames are looked at in all. The
        // taps before them speed up the first two lines when their buttons are there.
        for (int frame = 0; frame < 30; ++frame) {
            Play("wait 0.033");
            ++frames;
            piledFrames += piled() > 0;
        }
    }
    EXPECT_EQ(piledFrames, 0) << "of " << frames;
}

// The parameter is a screen size in pixels.
class CrowdedHudTest : public FactorySceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CrowdedHudTest, EveryButtonOfTheBoardsCanBeScrolledClearOfIt) {
    Screen::SetSize(GetParam().first, GetParam().second);
    Play("set 1_MgrCardIsUnlock int 1\nset 1_MgrCardLv int 1");
    Start(1, {1, 25, 1, 25, 1, 25, 1, 25, 25, 1});
    Send::SendMsg<SendType::OpenBoost>();
    Send::SendMsg<SendType::OpenAutoCollect>();
    TipMgr& tips = TipMgr::Instance();
    // Shows the same gift four times, to make the side column as long as it can be here.
    for (int i = 0; i < 4; ++i) tips.tipGift.Show(tips.tipGift.infoList.front().get());
    for (const char* group : {"Root/Top", "Top/LeftPanel", "Top/RightPanel", "Win_MainWindow/Root/BG"}) {
        // Switches on whatever sits in these groups, so the boards are tested against more buttons
        // than usual play shows together.
        for (const auto& part : Find(group).Children()) part->SetActive(true);
    }
    Play("wait 0.5");

    // Begins with the buttons of the boards and loses each one as soon as it can be reached; what
    // is left at the end was covered at every height.
    auto hidden = View().node().FindAllBelow<Button>();
    std::erase_if(hidden, [](const auto& button) { return !button->node().ActiveInTree(); });
    ASSERT_EQ(hidden.size(), 32u) << "three on each floor, and two for the next step";
    CameraCtrl& camera = CameraCtrl::Instance();
    for (float z = camera.defaultPos.z; z <= camera.highest; z += 0.25f) {
        camera.node().SetPosition({camera.defaultPos.x, camera.defaultPos.y, z});
        // A button is reached when its centre is on the screen and a press there would go to it
        // and not to something on top. One height is enough for that.
        std::erase_if(hidden, [](const auto& button) {
            const auto centre = Interface::ScreenCentre(button->node());
            return centre && Rect{Vec2(0), Screen::Size()}.Contains(*centre) &&
                   Interface::ButtonAt(*centre) == button.Ptr();
        });
    }
    // Names each button that stayed covered, with its height in the scene.
    for (const auto& button : hidden) ADD_FAILURE() << button->node().Path() << " at z " << button->node().Position().z;
}

/// Where a node lies on screen, in design units from the middle, as the camera shows it.
Rect OnScreen(const Node& node, const Camera& camera) {
    // Starts inside out, so that the first corner sets both ends of the box.
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3& corner : Interface::WorldCorners(node)) {
        // Goes from the scene to pixels and from there to design units. The interface and the
        // scene have different cameras, but boxes in these units can be compared.
        const Vec2 point = Interface::ScreenToCanvas(Vec2(camera.WorldToScreen(corner)));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

TEST_P(CrowdedHudTest, AManagerSlotStaysClearOfTheLeftColumnAtAnyHeight) {
    Screen::SetSize(GetParam().first, GetParam().second);
    Play("set 1_MgrCardIsUnlock int 1\nset 1_MgrCardLv int 1\nset 1_Floor_2_MgrCardID int 1");
    Start(1, {1, 25, 1, 25, 1, 25, 1, 25, 25, 1});
    TipMgr& tips = TipMgr::Instance();
    for (int i = 0; i < 4; ++i) tips.tipGift.Show(tips.tipGift.infoList.front().get());
    Play("wait 0.5");

    // Measured once, before the scrolling, because moving the scene's camera does not move the
    // interface.
    std::vector<std::pair<const Node*, Rect>> column;
    for (const auto& item : Find("Top/LeftPanel").Children()) {
        // Leaves out items that are hidden or have no height and so take up no room in the column.
        if (!item->ActiveInTree() || item->Size().y <= 0) continue;
        for (const auto& part : item->FindAllBelow<Image>()) {
            if (part->node().ActiveInTree())
                column.emplace_back(&part->node(), OnScreen(part->node(), Interface::GetCamera()));
        }
        // The caption is text and not an image, so the loop above does not find it.
        if (const auto caption = item->Find("Text"); caption && caption->ActiveInTree())
            column.emplace_back(caption.Ptr(), OnScreen(*caption, Interface::GetCamera()));
    }
    // Without a filled column the scan below would have nothing to run into.
    ASSERT_GE(column.size(), 6u);
    std::set<const Node*> slots;
    CameraCtrl& camera = CameraCtrl::Instance();
    for (float z = camera.defaultPos.z; z <= camera.highest; z += 0.25f) {
        camera.node().SetPosition({camera.defaultPos.x, camera.defaultPos.y, z});
        for (const auto& card : View().node().FindAllBelow<Button>()) {
            const Node& slot = card->node();
            if (slot.name != "ManagerCard" || !slot.ActiveInTree()) continue;
            // A set, since the same slot comes round at each height; at the end it must hold one
            // slot for each of the ten lines.
            slots.insert(&slot);
            const Rect box = OnScreen(slot, *camera.m_camera);
            for (const auto& [part, area] : column) {
                if (box.min.x < area.max.x && area.min.x < box.max.x && box.min.y < area.max.y &&
                    area.min.y < box.max.y)
                    ADD_FAILURE() << slot.Path() << " runs under " << part->Path() << " at z " << z;
            }
        }
    }
    EXPECT_EQ(slots.size(), 10u);
}

bool Overlap(const Rect& a, const Rect& b) {
    // Boxes that only touch do not overlap: one that ends at 10 and one that begins at 10 are
    // apart. A box left inside out, with nothing in it, overlaps none.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Where the ink of a centred world text lies on screen, in design units.
Rect InkOnScreen(Label& text, const Camera& camera) {
    // Uses the size that the text itself wants, not that of its node, which may be larger than the
    // ink. The corners lie around the node's origin, so this holds for centred text only.
    const Vec2 half = text.PreferredSize() / 2.0f;
    Rect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec2& corner : {Vec2(-half.x, -half.y), Vec2(-half.x, half.y), half, Vec2(half.x, -half.y)}) {
        const Vec3 world = text.node().LocalToWorld({corner.x, corner.y, 0});
        const Vec2 point = Interface::ScreenToCanvas(Vec2(camera.WorldToScreen(world)));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

TEST_P(CrowdedHudTest, EarnedAmountsKeepToTheirOwnLineAndApart) {
    Screen::SetSize(GetParam().first, GetParam().second);
    Start(1, {25, 25, 25, 25, 25});
    Send::SendMsg<SendType::OpenBoost>();
    const Camera& camera = *CameraCtrl::Instance().m_camera;
    const auto floors = View().node().FindAllBelow<FloorView>();
    // The first three count frames and the last counts amounts, so a frame with several collisions
    // counts once.
    int frames = 0, intoBoards = 0, piled = 0, seen = 0;
    float smallest = 1e9f;
    for (int second = 0; second < 12; ++second) {
        // Then with a bought multiplier, which adds a second line to every amount.
        if (second == 6) BoostMgr::Instance().totalMul = 2;
        Play("tap? Canvas/btnAcc\ntap? Canvas/btnAcc#2\ntap? Canvas/btnAcc#5");
        // Twelve seconds of thirty steps make 360 frames, half of them with the multiplier.
        for (int frame = 0; frame < 30; ++frame) {
            Play("wait 0.033");
            ++frames;
            bool crossed = false, touched = false;
            for (const auto& floor : floors) {
                std::vector<Rect> shown;
                for (const auto& popUp : floor->node().FindAllBelow<FxEarnProxy>()) {
                    Label& text = popUp->Get<Label>("Text");
                    // Amounts that have almost faded out do not count, as the player can hardly
                    // see them.
                    if (!popUp->node().ActiveInTree() || text.color.a < 0.2f) continue;
                    const Rect box = InkOnScreen(text, camera);
                    ++seen;
                    // Skips the first 0.3 s of an amount, when it may still be growing, so that
                    // the smallest size is that of a settled one.
                    if (popUp->Age() > 0.3f) smallest = std::min(smallest, box.max.y - box.min.y);
                    for (const auto& other : floors) {
                        // An amount may cross the board of its own line, but not that of another
                        // open line.
                        if (other.Ptr() == floor.Ptr() || !other->node().ActiveInTree()) continue;
                        crossed |=
                            Overlap(box, OnScreen(*other->node().Find("road/productLineUI/Canvas/plate"), camera));
                    }
                    // Compares with the amounts already gathered from this line, then adds the new
                    // one, so each pair is looked at once.
                    for (const Rect& earlier : shown) touched |= Overlap(box, earlier);
                    shown.push_back(box);
                }
            }
            intoBoards += crossed;
            piled += touched;
        }
    }
    EXPECT_EQ(intoBoards, 0) << "frames of " << frames << " with an amount over another line's board";
    EXPECT_EQ(piled, 0) << "frames of " << frames << " with two amounts of one line on each other";
    EXPECT_GE(smallest, 20.f) << "design units of text";
    // An average of more than three amounts a frame, over 1080 in all, shows that there was enough
    // on screen to collide.
    EXPECT_GT(seen, frames * 3) << "amounts seen";
}

INSTANTIATE_TEST_SUITE_P(Screens, CrowdedHudTest,
                         ::testing::Values(std::pair(750, 1334), std::pair(768, 1024), std::pair(720, 1560),
                                           std::pair(720, 1680)));

}  // namespace

namespace {

class GroundView : public FactorySceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Looks only at the resting view on the ground, with all ten lines open. A board cut by the edge
// of the bar would look broken there.
TEST_P(GroundView, NoBoardStartsHalfUnderTheCoinBar) {
    Screen::SetSize(GetParam().first, GetParam().second);
    // Ten floors, each at level 12.
    Start(1, std::vector(10, 12));
    // Where the coin bar ends, on screen with y up.
    float barBottom = Screen::Size().y;
    // The lowest edge of the three parts counts as the end of the bar, since they need not end at
    // the same height.
    for (const char* part : {"up/BG/Coin", "up/BG/Diamond", "up/btnSetting"})
        barBottom = std::min(barBottom, Interface::ScreenRect(Find(part))->min.y);
    ToTheGround();
    CameraCtrl& camera = CameraCtrl::Instance();
    // The boxes are only worth comparing if the camera really is in its starting place.
    ASSERT_EQ(camera.node().Position(), camera.defaultPos);
    int clear = 0;
    for (const auto& floor : View().node().FindAllBelow<FloorView>()) {
        const Node& board = *floor->node().Find("road/productLineUI/Canvas/plate");
        const Rect box = *Interface::ScreenRect(board);
        // Wholly in view below the bar, or wholly above the screen: the player sees all of it or none.
        if (box.max.y <= barBottom) ++clear;
        EXPECT_TRUE(box.max.y <= barBottom || box.min.y >= Screen::Size().y)
            << board.Path() << " from " << box.min.y << " to " << box.max.y << " with the bar down to " << barBottom;
    }
    // Boards above the screen also pass the check, so at least four have to be in full view.
    EXPECT_GE(clear, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, GroundView,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1680), std::pair(1080, 1920)));

/// A screen, and how many lines are open.
class LockAtTheStart : public FactorySceneTest,
                       public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, int>> {};

// Takes the view that start leaves, without going to the ground, with one to seven lines open.
TEST_P(LockAtTheStart, TheNextLinesBoardIsSeenWholeOrHiddenByTheCoinBar) {
    const auto [size, lines] = GetParam();
    Screen::SetSize(size.first, size.second);
    Start(1, std::vector(lines, 12));
    float barBottom = Screen::Size().y;
    for (const char* part : {"up/BG/Coin", "up/BG/Diamond", "up/btnSetting"})
        barBottom = std::min(barBottom, Interface::ScreenRect(Find(part))->min.y);
    int shown = 0;  // its price and its title, or the permit's, with the portrait of its animal
    // The next line shows either its price or, when it needs a permit, the permit; the parts that
    // are hidden are passed over below.
    for (const char* panel : {"FactoryUI/Lock", "FactoryUI/TimeLock/BuildingPermit"}) {
        for (const auto& part : View().node().Find(panel)->Children()) {
            if (!part->ActiveInTree()) continue;
            ++shown;
            const Rect box = *Interface::ScreenRect(*part);
            // Fails only for a part that lies across the edge of the bar. One wholly above the
            // edge is hidden and one wholly below is seen, and both are fine.
            EXPECT_FALSE(box.min.y < barBottom && box.max.y > barBottom)
                << part->Path() << " from " << box.min.y << " to " << box.max.y << " with the bar down to "
                << barBottom;
        }
    }
    EXPECT_GE(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, LockAtTheStart,
                         ::testing::Combine(::testing::Values(std::pair(720, 1280), std::pair(750, 1334),
                                                              std::pair(720, 1680)),
                                            ::testing::Range(1, 8)));

// Adds nothing to its base; it has its own name so that it can run on other screens and numbers of
// lines.
class NewLineButtonView : public LockAtTheStart {};

TEST_P(NewLineButtonView, TheButtonThatLeadsToTheNextLineCoversNoBoardNorTheDock) {
    const auto [size, lines] = GetParam();
    Screen::SetSize(size.first, size.second);
    Start(1, std::vector(lines, 12));
    ToTheGround();
    const Node& button = Find("Root/Top/btnNewFloor");
    // Checked first, because the button is there only for an affordable line out of view, and a
    // hidden one would cover nothing.
    ASSERT_TRUE(button.ActiveInTree()) << "a line is affordable, and the camera is low";
    const Rect box = *Interface::ScreenRect(button);
    std::vector<const Node*> covered;
    for (const auto& floor : View().node().FindAllBelow<FloorView>()) {
        // Gathers all that the button must leave free: the boards and their prices, the parts of
        // the next line, and the images of the dock. Hidden ones are skipped when they are
        // compared.
        covered.push_back(floor->node().Find("road/productLineUI/Canvas/plate").Ptr());
        covered.push_back(floor->node().Find("road/productLineUI/Canvas/btnUpgrade").Ptr());
    }
    for (const auto& part : View().node().Find("FactoryUI/Lock")->Children()) covered.push_back(part.Ptr());
    for (const auto& part : Find("Win_MainWindow/Root/BG").FindAllBelow<Image>()) covered.push_back(&part->node());
    for (const Node* part : covered) {
        if (!part->ActiveInTree()) continue;
        const Rect area = *Interface::ScreenRect(*part);
        EXPECT_FALSE(Overlap(box, area)) << "the button covers " << part->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NewLineButtonView,
                         ::testing::Combine(::testing::Values(std::pair(720, 1280), std::pair(720, 1680),
                                                              std::pair(768, 1024)),
                                            ::testing::Values(4, 7)));

}  // namespace

namespace {

/// Whether a point on screen lies on the head of an animal, as the camera shows it.
bool OnHead(Vec2 point, const Model& head, const Camera& camera) {
    const Mat4& world = head.node().WorldMatrix();
    // Takes a vertex from the model's own space to design units on screen. The point given has to
    // be in the same units, as the corners from OnScreen are.
    const auto seen = [&](Vec3 local) {
        return Interface::ScreenToCanvas(Vec2(camera.WorldToScreen(Vec3(world * Vec4(local, 1)))));
    };
    // Tells on which side of the line from a to b the point p lies, by the sign. With a at 0,0, b
    // at 1,0 and p at 0,1 it gives 1, and with p at 0,-1 it gives -1.
    const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (const Mesh::Chunk& chunk : head.GetMesh()->chunks) {
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            const Vec2 a = seen(chunk.vertices[chunk.indices[i]].position);
            const Vec2 b = seen(chunk.vertices[chunk.indices[i + 1]].position);
            const Vec2 c = seen(chunk.vertices[chunk.indices[i + 2]].position);
            const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
            // The point is in the triangle when it lies on the same side of all three edges.
            // Either sign will do, so triangles facing away count too, and so does a point exactly
            // on an edge.
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
    }
    return false;
}

TEST_F(FactorySceneTest, AManagerOnABoardLeavesTheHenOnTheLineBelowInSight) {
    Screen::SetSize(720, 1280);
    Play(
        "set 1_MgrCardIsUnlock int 1\nset 1_MgrCardLv int 1\nset 1_Floor_2_MgrCardID int 1\nset 1_Floor_3_MgrCardID "
        "int 1");
    Start(1, {13, 1, 2});  // a white hen with a comb, then the brown hen in her sun hat, below a manager each
    const Camera& camera = *CameraCtrl::Instance().m_camera;
    for (int floorID : {2, 3}) {
        const Node* slot = nullptr;
        for (const auto& button : Ctrl().FindFloorView(floorID)->node().FindAllBelow<Button>()) {
            if (button->node().name == "ManagerCard") slot = &button->node();
        }
        ASSERT_TRUE(slot);
        const Node& portrait = slot->At("iconChar");
        const Model& head = Ctrl().FindFloorView(floorID - 1)->animal->Get<Model>("model/hen/body/head");
        constexpr int across = 8;  // points each way, inside the portrait's rounded corners
        bool clear = true;
        for (int moment = 0; moment < 36 && clear; ++moment) {  // a whole turn of the resting animation
            Play("wait 0.1");
            // Measured anew at each moment, along with the head, while the hen moves through 36
            // steps of 0.1 s.
            const Rect box = OnScreen(portrait, camera);
            for (int i = 0; i < across * across && clear; ++i) {
                // Spreads 64 points over the portrait, at the middle of each cell of a grid of 8
                // by 8. They run from 1/16 to 15/16 of each side, which leaves the corners out.
                const Vec2 point = glm::mix(box.min, box.max, (Vec2(i % across, i / across) + 0.5f) / float(across));
                clear = !OnHead(point, head, camera);
            }
        }
        EXPECT_TRUE(clear) << "the manager of line " << floorID << " covers the head of the hen below";
    }
}

// A board at its most crowded: a manager with three skills, a two-figure level and a long rate.
TEST_F(FactorySceneTest, ABoardsLevelAndRateStayReadableAndClearOfItsStarsBarAndManager) {
    Screen::SetSize(720, 1280);
    Play("set 1_MgrCardIsUnlock int 1\nset 1_MgrCardLv int 1\nset 1_Floor_1_MgrCardID int 1");
    Start(1, {24, 1});
    const Camera& camera = *CameraCtrl::Instance().m_camera;
    const Node* board = nullptr;
    for (const auto& button : Ctrl().FindFloorView(1)->node().FindAllBelow<Button>()) {
        // The board is the parent of the manager's slot, and its other parts are found from there
        // by name.
        if (button->node().name == "ManagerCard") board = &button->node().At("..");
    }
    ASSERT_TRUE(board);
    Label& level = board->Get<Label>("level");
    Label& rate = board->Get<Label>("TextEfficiency");
    Node& skills = board->At("ManagerCard/skills");
    // Shows all the skills, whatever this manager has, so the board is as full as it can get.
    for (int i = 0; i < skills.ChildCount(); ++i) skills.Child(i).SetActive(true);
    // The texts are set by hand after the start, and the short wait lets them be laid out before
    // they are measured.
    level.SetText("LV 25");
    rate.SetText("888.88K/s");
    Play("wait 0.1");
    // A label shrinks its font to fit. Down to 85 percent of the intended size still counts as
    // readable.
    EXPECT_GE(level.FittedFontSize(), 0.85f * level.format.fontSize);
    EXPECT_GE(rate.FittedFontSize(), 0.85f * rate.format.fontSize);

    // Boxes that share an edge are still apart, since the comparisons allow equal values.
    const auto apart = [&](const Node& one, const Node& other) {
        const Rect a = OnScreen(one, camera), b = OnScreen(other, camera);
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    std::vector<const Node*> others{&board->At("fillBg"), &board->At("ManagerCard/iconChar")};
    for (const auto& place : board->At("stars").Children()) others.push_back(place.Ptr());
    for (int i = 0; i < skills.ChildCount(); ++i) others.push_back(&skills.Child(i));
    for (const Node* text : {&level.node(), &rate.node()}) {
        for (const Node* other : others)
            EXPECT_TRUE(apart(*text, *other)) << text->name << " overlaps " << other->Path();
    }
    // The rate's last letter keeps a little room before the bar, as wide a rate as it is.
    const Rect box = OnScreen(rate.node(), camera), bar = OnScreen(board->At("fillBg"), camera);
    // How many design units on screen one unit of the label's own width takes up, as the camera
    // shows it.
    const float perUnit = (box.max.x - box.min.x) / rate.node().Size().x;
    // Where the last letter ends, counted from the label's left edge. The width wanted at full
    // size is reduced by the ratio of the fitted font: 100 wide at size 40, fitted to 36 and shown
    // at 0.5, ends 45 units from the edge.
    const float textEnd = box.min.x + rate.PreferredSize().x * rate.FittedFontSize() / rate.format.fontSize * perUnit;
    EXPECT_GE(bar.min.x - textEnd, 3 * perUnit)
        << "the rate ends at " << textEnd << ", the bar starts at " << bar.min.x;
}
}  // namespace

namespace {

/// A screen, and how many lines are open.
using Views = std::tuple<std::pair<int, int>, int>;

// Gathers the views that the camera takes up without being dragged; in each of them the prices
// have to be free of the dock.
class OwnViews : public FactorySceneTest, public ::testing::WithParamInterface<Views> {
protected:
    /// The parts of the dock and its arrows, on screen with y up.
    static std::vector<Rect> Dock() {
        std::vector<Rect> parts;
        for (const auto& part : Find("Win_MainWindow/Root/BG").FindAllBelow<Image>()) {
            if (part->node().ActiveInTree()) parts.push_back(*Interface::ScreenRect(part->node()));
        }
        return parts;
    }

    /// What the player sees of a price: its face, without the arrow that pokes out of it.
    static Rect Face(const Node& price) {
        Rect box{Vec2(1e9f), Vec2(-1e9f)};
        for (const auto& image : price.FindAllBelow<Image>()) {
            // The arrow is allowed to reach outside the price, so counting it would make the box
            // larger than the button looks.
            if (!image->node().ActiveInTree() || image->node().name == "arrow") continue;
            const Rect part = *Interface::ScreenRect(image->node());
            box = {glm::min(box.min, part.min), glm::max(box.max, part.max)};
        }
        return box;
    }

    /// Every price on the boards lies wholly clear of the dock, or wholly below the screen.
    void ExpectPricesClearOfTheDock(const std::string& view) {
        const std::vector<Rect> dock = Dock();
        for (const auto& button : View().node().FindAllBelow<Button>()) {
            if (button->node().tag != "Price" || !button->node().ActiveInTree()) continue;
            const Rect face = Face(button->node());
            // A price below the screen cannot be seen, so it cannot be under the dock either. A
            // price with no visible image is also passed over here, as its box stays inside out.
            if (face.max.y <= 0) continue;
            for (const Rect& part : dock) {
                EXPECT_FALSE(Overlap(face, part))
                    << button->node().Path() << " from " << face.min.y << " to " << face.max.y
                    << " under the dock, up to " << part.max.y << ", " << view;
            }
        }
    }
};

TEST_P(OwnViews, NoPriceLiesUnderTheDockWhereTheCameraGoesByItself) {
    const auto [size, lines] = GetParam();
    Screen::SetSize(size.first, size.second);
    Start(1, std::vector(lines, 12));
    ToTheGround();
    CameraCtrl& camera = CameraCtrl::Instance();
    // The first view is the ground, and the checks at the start hold only if the camera has got
    // there.
    ASSERT_EQ(camera.node().Position(), camera.defaultPos);

    ExpectPricesClearOfTheDock("at the start");
    const Rect takings = *Interface::ScreenRect(*View().node().Find("collectUI/Canvas/plate"));
    for (const Rect& part : Dock()) EXPECT_FALSE(Overlap(takings, part)) << "the takings at the start";
    // The boards at the top are seen whole, or hidden by the coin bar, never cut by its edge.
    float barBottom = Screen::Size().y;
    for (const char* part : {"up/BG/Coin", "up/BG/Diamond", "up/btnSetting"})
        barBottom = std::min(barBottom, Interface::ScreenRect(Find(part))->min.y);
    std::vector<const Node*> boards;
    for (const auto& floor : View().node().FindAllBelow<FloorView>())
        boards.push_back(floor->node().Find("road/productLineUI/Canvas/plate").Ptr());
    // The parts of the next line stand above the open lines and can meet the bar as well, so they
    // are checked along with the boards.
    for (const auto& part : View().node().Find("FactoryUI/Lock")->Children()) {
        if (part->ActiveInTree()) boards.push_back(part.Ptr());
    }
    for (const Node* board : boards) {
        const Rect box = *Interface::ScreenRect(*board);
        EXPECT_FALSE(box.min.y < barBottom && box.max.y > barBottom) << board->Path() << " cut by the coin bar";
    }

    // A new line, an offer on a line's animal, and the button that leads to the next line.
    for (int floorID = 1; floorID <= lines; ++floorID) {
        // Sends the camera to each line in turn and waits for the move to end before measuring.
        camera.SetCameraToFloor(floorID);
        Play("wait 1.2");
        ExpectPricesClearOfTheDock(Format("at line {0}", floorID));
    }
    Send::SendMsg<SendType::CameraToLastLockFloor>();
    Play("wait 1.2");
    ExpectPricesClearOfTheDock("at the top");
}

INSTANTIATE_TEST_SUITE_P(Tablet, OwnViews,
                         ::testing::Combine(::testing::Values(std::pair(768, 1024)), ::testing::Range(2, 9)));

}  // namespace

namespace {

class ManagerSkills : public FactorySceneTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static constexpr int lines = 4;

    /// Four lines, each with a manager of three skills.
    void SetUp() override {
        Screen::SetSize(GetParam().first, GetParam().second);
        const int managers[lines] = {21, 22, 30, 21};
        for (int line = 1; line <= lines; ++line) {
            Play(Format("set {0}_MgrCardIsUnlock int 1\nset {0}_MgrCardLv int 1", managers[line - 1]));
            Play(Format("set 1_Floor_{0}_MgrCardID int {1}", line, managers[line - 1]));
        }
        Start(1, {24, 12, 5, 3});
    }

    static Node& Slot(int line) {
        for (const auto& button : Ctrl().FindFloorView(line)->node().FindAllBelow<Button>()) {
            if (button->node().name == "ManagerCard") return button->node();
        }
        // Stops the test with a clear message, where a null slot would only fail later on.
        throw std::runtime_error("no manager slot");
    }
    /// What the skills of a line must leave in sight: the rest of its board, with the medal of a prestige shown.
    static std::vector<const Node*> BoardParts(int line) {
        Node& slot = Slot(line);
        Node& board = slot.At("..");
        // Switches the medal on and leaves it on, so the skills are checked against a board that
        // has been through a prestige.
        board.At("level/IconMedal").SetActive(true);
        std::vector<const Node*> parts{&slot.At("iconChar"), &board.At("level"),      &board.At("level/IconMedal"),
                                       &board.At("fillBg"),  &board.At("btnUpgrade"), &board.At("TextEfficiency")};
        for (const auto& place : board.At("stars").Children()) parts.push_back(place.Ptr());
        return parts;
    }
    /// The parts of the hens of a line and of the line below.
    static std::vector<const Model*> Hens(int line) {
        std::vector<const Model*> hens;
        for (int hen = std::max(1, line - 1); hen <= line; ++hen) {
            for (const auto& model : Ctrl().FindFloorView(hen)->animal->FindAllBelow<Model>())
                hens.push_back(model.Ptr());
        }
        return hens;
    }
    static bool Covers(const Rect& box, const Model& hen, const Camera& camera) {
        constexpr int across = 5;
        for (int i = 0; i < across * across; ++i) {
            // Tests 25 points, at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side. The box has to be in
            // design units, as OnHead expects.
            if (OnHead(glm::mix(box.min, box.max, (Vec2(i % across, i / across) + 0.5f) / float(across)), hen, camera))
                return true;
        }
        return false;
    }
};

// The skills of a line's manager are read at a glance: each icon stands taller on screen than the level's figures, and
// it covers neither the portrait, the board's figures, stars, bar, medal and price, the hen of its line or of the line
// below, nor a side column.
TEST_P(ManagerSkills, AreBigOnScreenAndCoverNothing) {
    const Camera& camera = *CameraCtrl::Instance().m_camera;
    std::vector<std::pair<const Node*, int>> icons;  // and their lines
    for (int line = 1; line <= lines; ++line) {
        for (const auto& icon : Slot(line).At("skills").Children()) {
            // All three skills have to be showing, or the measurements below would be of hidden
            // icons.
            EXPECT_TRUE(icon->ActiveInTree()) << icon->Path();
            icons.emplace_back(icon.Ptr(), line);
        }
    }
    Play("wait 0.1");
    float smallest = 1e9f;
    for (const auto& [icon, line] : icons) {
        const Rect box = OnScreen(*icon, camera);
        // The shorter side of the smallest icon decides, so an icon that is tall but thin would
        // fail.
        smallest = std::min({smallest, box.Size().x, box.Size().y});
        for (const Node* part : BoardParts(line))
            EXPECT_FALSE(Overlap(box, OnScreen(*part, camera))) << icon->Path() << " covers " << part->name;
    }
    EXPECT_GE(smallest, 28) << "design units on screen";

    // Through a whole turn of the hens' resting animation.
    for (int moment = 0; moment < 12; ++moment) {
        Play("wait 0.3");
        for (const auto& [icon, line] : icons) {
            for (const Model* hen : Hens(line))
                EXPECT_FALSE(Covers(OnScreen(*icon, camera), *hen, camera))
                    << icon->Path() << " covers " << hen->node().Path();
        }
    }

    // The columns belong to the interface and stay put, so they are measured once with its camera
    // before the scene is scrolled.
    std::vector<Rect> columns;
    for (const char* column : {"Top/LeftPanel", "Top/RightPanel"}) {
        for (const auto& part : Find(column).FindAllBelow<Graphic>()) {
            if (part->node().ActiveInTree()) columns.push_back(OnScreen(part->node(), Interface::GetCamera()));
        }
    }
    CameraCtrl& cameraCtrl = CameraCtrl::Instance();
    // The icons move with the scene, so their boxes are taken again at each height.
    for (float z = cameraCtrl.defaultPos.z; z <= cameraCtrl.highest; z += 0.25f) {
        cameraCtrl.node().SetPosition({cameraCtrl.defaultPos.x, cameraCtrl.defaultPos.y, z});
        for (const auto& [icon, line] : icons) {
            const Rect box = OnScreen(*icon, camera);
            EXPECT_TRUE(std::ranges::none_of(columns, [&box](const Rect& area) { return Overlap(box, area); }))
                << icon->Path() << " runs under a side column at z " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ManagerSkills,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1280), std::pair(720, 1680)));

}  // namespace
