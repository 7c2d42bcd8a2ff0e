/*
 * Plays short text scripts against a small scene and checks both what they do and how they fail. A
 * script goes through Play, which drives the engine's input and clock and returns what was
 * printed; a line that does not hold ends it with a ScriptError whose text names the reason.
 * Clicks that reach a button are recorded by the fixture, so a test can tell a tap that landed
 * from one that was swallowed. The last test drives the log watch directly, without a scene.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "playtest/log_watch.h"
#include "playtest/script_error.h"
#include "support/game_test.h"

using namespace engine;
using testing::HasSubstr;

namespace {

auto FailsWith(const std::string& reason) {
    return testing::ThrowsMessage<playtest::ScriptError>(HasSubstr(reason));
}

class ScriptTest : public GameTest {
protected:
    void SetUp() override {
        // Each button but Top's is out of reach in its own way: Spare is inactive, Lid is drawn
        // after Under and covers it, and Far lies beyond the screen's edge. Spare comes before
        // Top, so a search that simply took the first Btn would find the hidden one.
        WriteAsset("board.xml", R"(
            <Node name="Board" size="700 1300">
                <Node name="Spare" active="false"><Image name="Btn" size="100 100"><Button/></Image></Node>
                <Node name="Top" pos="0 400">
                    <Image name="Btn" size="100 100"><Button/><Label name="txt" size="100 50" text="Go on"/></Image>
                </Node>
                <Image name="Under" size="100 100"><Button/></Image>
                <Image name="Lid" size="200 200"/>
                <Image name="Far" pos="2000 0" size="100 100"><Button/></Image>
            </Node>)");
        Play("show board");
        for (const auto& button : Find("Board").FindAllBelow<Button>()) {
            // Two buttons are both called Btn, so the parent's name is what tells them apart; a
            // click on Under or Far would be recorded as Board.
            button->onClick.Add(button, [this, button] { clicked.push_back(button->node().Parent()->name); });
        }
    }

    std::vector<std::string> clicked;  // the parents of the buttons
};

TEST_F(ScriptTest, TapsGoThroughTheRealInputToTheVisibleMatch) {
    // Script pixels count down from the top, scene positions up from the middle. With a height of
    // 1334 the middle is 667 and Top sits at 667 + 400 = 1067 from the bottom, which is 1334 -
    // 1067 = 267 from the top. Visible matches are numbered before hidden ones, so Btn#2 is
    // Spare's.
    Play(R"(
        # By path, by pixels from the top left, and where nothing can be tapped.
        tap Btn
        tap 375,267
        tap? Under
        tap? Btn#2
        tap? Nowhere
        expect text Top/Btn "Go on"
        expect hidden Btn#2
    )");
    // Only the first two taps click; the three with a question mark find nothing to tap and let
    // the script go on.
    EXPECT_THAT(clicked, testing::ElementsAre("Top", "Top"));

    // The pointer stays down between calls to Play. Input counts y from the bottom, so 34 becomes
    // 1334 - 34 = 1300, and letting go away from the button adds no click.
    Play("press Btn\nmove 10,34 0.1");
    EXPECT_TRUE(Input::Held());
    EXPECT_EQ(Input::Position(), Vec2(10, 1300));
    Play("release");
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ScriptTest, ALineThatDoesNotHoldSaysWhy) {
    // These lines must pass, and they leave the values that later cases read. 1E+20 is beyond any
    // integer type, and a stored float 0.1 differs slightly from the double 0.1, yet both have to
    // compare as written.
    Play("set Gold string 1E+20\nset Rate float 0.1\nexpect pref Gold > 5e19\nexpect pref Rate = 0.1");
    const std::pair<std::string, std::string> cases[] = {
        {"wait 0\n\ndance", "Play:3: dance"},
        {"tap Under", "is covered by Showcase/Board/Lid"},
        {"tap Far", "is off screen"},
        {"tap Spare/Btn", "is hidden, because Spare is"},
        {"tap Board/top/Btn", "nearest are\n        Showcase/Board/Top/Btn"},
        {"tap op/Btn", "no node's path ends in"},
        {"tap Btn#3", "has only 2"},
        {"until hidden Lid 1", "Lid is visible"},
        {"until visible Spare 1", "Spare is hidden"},
        {"expect text txt Go on", "one word too many"},
        {"expect text txt Stop", "reads \"Go on\""},
        {"expect text txt \"Go", "not closed"},
        {"expect pref Gold < 1e20", "Gold is 1E+20"},
        {"expect pref Rate = 0.2", "Rate is 0.1"},
        {"expect pref Silver = 0", "Silver is not set"},
        {"set Gold int 1.5", "not a number"},
        {"wait -1", "negative"},
        {"release", "not down"},
        {"ad finish", "no advertisement"},
        {"service tea down", "no service"},
    };
    for (const auto& [line, reason] : cases) {
        // Before C++20 a lambda may not capture a structured binding, hence the plain variable.
        const auto script = line;
        EXPECT_THAT([&] { Play(script); }, FailsWith(reason)) << line;
    }
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(ScriptTest, TheClockMovesWithFramesAndAbsences) {
    const double before = Clock::Now();
    Play("wait 10\naway -3600");
    // Going away by a negative time sets the clock back, for a net change of -3590 seconds; the
    // tolerance allows for a wait that ends on a frame.
    EXPECT_NEAR(Clock::Now() - before, 10 - 3600, 0.02);
}

TEST_F(ScriptTest, TheMonkeyFindsWhatCanBeTapped) {
    Play("monkey 20");
    EXPECT_THAT(clicked, testing::AllOf(testing::SizeIs(testing::Gt(10)), testing::Each("Top")));
}

using TreeTest = GameTest;

TEST_F(TreeTest, TheWholeScenePrintsBeforeStart) {
    // A sign in the scene is the first canvas: asking where it shows makes the interface camera halfway through.
    WriteAsset("stand.xml", R"(
        <Node name="Stand">
            <Canvas name="Sign" mode="world" size="200 100"><Label name="txt" size="200 100" text="Eggs"/></Canvas>
        </Node>)");
    const std::string tree = Play("show stand\nprint tree /");
    EXPECT_THAT(tree, HasSubstr("  Sign <Canvas>"));
    EXPECT_THAT(tree, HasSubstr("\"Eggs\""));
    // The leading line break demands that the camera is printed unindented, as a root and not
    // under Stand.
    EXPECT_THAT(tree, HasSubstr("\nShowcaseCamera <Camera>"));
}

TEST(LogWatch, ErrorsAndExpectationsHaveToMatch) {
    playtest::LogWatch watch(false);
    Log::Warning("the milk is warm");
    watch.Check();
    Log::Error("the milk is sour");
    EXPECT_THAT([&] { watch.Check(); }, FailsWith("the milk is sour"));
    // The error that made the last check throw is still held, so an expectation added afterwards
    // can match it. Once matched it is used up: the next failure is about the missing "spilt"
    // alone.
    watch.Expect("sour");
    watch.Check();
    watch.Expect("spilt");
    EXPECT_THAT([&] { watch.Check(); }, FailsWith("no such error"));
}

}  // namespace
