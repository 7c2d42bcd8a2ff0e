/*
 * Presses, moves and releases a pointer on interfaces built from XML and checks which buttons
 * clicked. The fixture adds each clicked button's name to `clicks`; Tap empties that string first,
 * while Press, Move and Release leave it alone, so a test that uses these directly sees the clicks
 * pile up. Each pointer call also steps one frame. Points are design units from the middle of the
 * screen.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/interface_fixture.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/press_hold.h"

namespace engine {
namespace {

using Presses = InterfaceFixture;

TEST_F(Presses, GoToTheTopmostImageAndBubbleToTheNearestButton) {
    Node& root = BuildScreen(R"(
        <Button name="outer" size="400 400">
          <Image name="ear" pos="250 0" size="50 50"/>
          <Button name="inner" size="100 100"/>
          <Button name="off" pos="-150 0" size="80 80" interactable="false"/>
        </Button>
        <Image name="cover" pos="0 150" size="80 80"/>
        <Image name="glow" pos="0 -150" size="80 80" touch="false"/>
        <Label name="text" size="400 400" text="Hello"/>)");
    // The label covers this point as well, but text takes no presses.
    EXPECT_EQ(Tap({0, 0}), "inner ");
    // The ear sticks out of the outer button, spanning x from 225 to 275, and still passes its
    // press up to that parent.
    EXPECT_EQ(Tap({250, 0}), "outer ");
    EXPECT_EQ(Tap({0, -150}), "outer ");
    // The cover takes the press but has no button above it in the tree, so nothing clicks, though
    // the outer button lies beneath. A button that is not interactable also keeps its press and
    // does not hand it to its parent.
    EXPECT_EQ(Tap({0, 150}), "");
    EXPECT_EQ(Tap({-150, 0}), "");

    // The middle of the outer button belongs to the inner one.
    EXPECT_EQ(Interface::PressableButtons(), std::vector{&root.Get<Button>("outer/inner")});
    EXPECT_FALSE(Interface::Reaches(Screen::Size() / 2.0f, root.At("outer")));
}

TEST_F(Presses, AButtonThatClicksOnThePressTakesItWhereverItGoesBeforeTheRelease) {
    Build(R"(<Node><Canvas order="-1"/><Button name="price" pos="-100 0" size="100 100"/></Node>)");
    Node& root = BuildScreen(R"(<Button name="bubble" pos="-100 0" size="200 100" clicksOnPress="true"/>)");
    EXPECT_EQ(Tap({-100, 0}), "bubble ") << "it lies over the price";
    // Tap left "bubble " in `clicks`, so the second name comes from this press alone.
    Press({-150, 0});
    EXPECT_EQ(clicks, "bubble bubble ") << "at once";
    // The bubble leaves and the price is now under the finger, but the release still belongs to
    // the press the bubble took.
    root.At("bubble").SetPosition({400, 0, 0});
    Step();
    Release();
    EXPECT_EQ(clicks, "bubble bubble ") << "once, and the price under the finger is left alone";
}

TEST_F(Presses, ClickOnlyWhenReleasedOverAButtonThatIsStillThere) {
    Node& root = BuildScreen(R"(<Button name="b" size="100 100"/>)");
    Press({0, 0});
    Step(10);
    // The squash shows in the button's own value and leaves the node's scale at 1, so layout and
    // children do not see it.
    EXPECT_LT(root.Get<Button>("b").Squash().y, 1);
    EXPECT_EQ(root.At("b").LocalScale(), Vec3(1));
    Move({200, 0});
    Release();

    // A press that began outside does not become a click by sliding onto the button.
    Press({200, 0});
    Move({0, 0});
    Release();

    Press({0, 0});
    // Losing the focus drops the press, so the release after it finds nothing to click.
    Scene::SetFocus(false);
    Scene::SetFocus(true);
    Release();

    Press({0, 0});
    root.At("b").Destroy();
    Step();
    Release();
    // Nothing empties `clicks` along the way, so this one check covers all four attempts.
    EXPECT_EQ(clicks, "");
}

TEST_F(Presses, RespectCanvasOrderGroupsClipsAndDrawOrder) {
    Node& mask = Build(R"(<Node><Canvas order="1"/><CanvasGroup/><Button name="mask" size="900 1500"/></Node>)");
    Node& root = BuildScreen(R"(
        <Button name="lifted" size="100 100"><DrawOrder order="1"/></Button>
        <Clip name="clip" size="300 300"><Button name="wide" pos="0 0 -5000" size="700 100"/></Clip>)");
    // The mask is larger than the 750 x 1334 screen and its canvas has the higher order, so it
    // takes every press until its group stops blocking.
    EXPECT_EQ(Tap({0, 0}), "mask ");
    mask.Get<CanvasGroup>().blocksPresses = false;
    // `wide` comes later in the tree and has a z of -5000, yet the DrawOrder puts `lifted` on top.
    // With that switched off, the later one wins.
    EXPECT_EQ(Tap({0, 0}), "lifted ");
    root.Get<DrawOrder>("lifted").SetEnabled(false);
    EXPECT_EQ(Tap({0, 0}), "wide ");
    // The button reaches to x = 350, but the clip ends at 150 and cuts presses as well as drawing.
    EXPECT_EQ(Tap({200, 0}), "");
}

TEST_F(Presses, ReachBoardsInASceneUnlessTheScreenCoversThem) {
    Node& scene = Build(R"(
        <Node>
          <Camera name="eye" pos="0 8 -8" rot="45 0 0"/>
          <Canvas name="board" mode="world" pos="1 0 0" rot="60 10 0" scale="0.01" size="300 100">
            <Button name="buy" pos="100 0" size="90 90"/>
          </Canvas>
          <Canvas name="hud" mode="camera"><Button name="pause" anchor="top" pos="300 -60" size="90 90"/></Canvas>
        </Node>)");
    // Taken while the camera is active, as the board's place on the screen depends on it; the taps
    // below reuse the point.
    const Vec2 buy = CentreOf(scene.At("board/buy"));
    EXPECT_EQ(Tap(buy), "buy ");
    EXPECT_EQ(Tap(CentreOf(scene.At("board"))), "");
    // The top of the screen is at 1334 / 2 = 667, and the button hangs 60 below it.
    EXPECT_EQ(Tap({300, 607}), "pause ");

    Node& window = BuildScreen(R"(<Image name="dim" size="900 1500" color="ink 0.5"/>)");
    EXPECT_EQ(Tap(buy), "");
    window.SetActive(false);
    scene.At("eye").SetActive(false);
    // With the window gone again, it is the missing camera that keeps the board out of reach.
    EXPECT_EQ(Tap(buy), "");
}

TEST_F(Presses, APointerAreaFollowsADragBeyondItsEdge) {
    PointerArea& area = BuildScreen(R"(<PointerArea name="a" size="100 100"/>)").Get<PointerArea>("a");
    std::string events;
    area.onDown.Add(stage, [&](const PointerEvent&) { events += "down "; });
    area.onDrag.Add(stage, [&](const PointerEvent& event) { events += std::to_string(std::lround(event.delta.x)); });
    area.onUp.Add(stage, [&](const PointerEvent&) { events += " up"; });
    Press({0, 0});
    Move({300, 0});
    Release();
    // The area ends at x = 50, but the drag goes on to 300. There is a single drag event: a second
    // one, even with no movement, would add another number.
    EXPECT_EQ(events, "down 300 up");
}

// A column that closes up slides a button under a finger that was already on its way to the one that went.
TEST_F(Presses, AButtonThatHasJustSlidOrAppearedUnderTheFingerTakesNoPressForAMoment) {
    Node& root = BuildScreen(R"(
        <Column name="column" pivot="top" pos="0 300" size="100 0" spacing="20" align="top" fit="height">
          <HoldsMovedButtons/>
          <Button name="a" size="100 100"/>
          <Button name="b" size="100 100"/>
          <Button name="c" size="100 100"/>
        </Column>)");
    const Vec2 atB = CentreOf(root.At("column/b"));
    // Steps are a sixtieth of a second; the extra frame makes up for the fraction the cast cuts
    // off.
    const int settleFrames = static_cast<int>(PressHold::settleSeconds * 60) + 1;

    root.At("column/b").SetActive(false);
    Step();
    // The centres are at y = 250, 130 and 10; without b, c moves from 10 up to 130, right under
    // the point.
    EXPECT_EQ(Tap(atB), "") << "c has just slid into b's place";
    EXPECT_EQ(Tap(CentreOf(root.At("column/a"))), "a ") << "a stayed where it was";
    Step(settleFrames);
    EXPECT_EQ(Tap(atB), "c ");

    root.At("column/b").SetActive(true);
    Step();
    EXPECT_EQ(Tap(atB), "") << "b has just come back where c was";
    Step(settleFrames);
    EXPECT_EQ(Tap(atB), "b ");
}

}  // namespace
}  // namespace engine
