/*
 * Plays the farm's three chores (eggs, milk and wool) through the real windows with scripted
 * touches, and checks the counters, the payment and what goes back to the object pool. The fixture
 * seeds the pens and enters the farm, asks for a given task, then sweeps or pulls until the reward
 * window opens. Each helper leaves the screen as the next one needs it, so the order is Start, one
 * chore, then TakeReward before another chore. The tests at the end look at pooled eggs and wool,
 * stray touches and a late advertisement.
 */
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "farm/farm_tools.h"
#include "farm_fixture.h"
#include "framework/pool/object_pool.h"
#include "framework/ui/window_mgr.h"

namespace {

class FarmTasks : public FarmFixture {
protected:
    void Start() {
        SeedPens(3, 10);
        Play("start");
        Enter();
    }

    /// Asks again until the farmer wants that.
    void Accept(std::string_view word) {
        // A match leaves the loop with the task window still open for the tap on btnStart. Any
        // other task closes the window, so that the next try can open it again.
        Farm().RefreshTask(false);
        for (int tries = 0; tries < 60; ++tries) {
            Play("wait 0.1\ntap btnTip\nwait 0.3");
            if (Contains(Find("Win_FarmTaskWindow/Root/BG/txtDesc").Get<Label>().Text(), word)) break;
            Play("tap Win_FarmTaskWindow/Root/BG/btnClose\nwait 0.3");
        }
        Play("tap btnStart\nwait 0.5\nexpect hidden Win_TopDataWindow\nexpect hidden FarmBuild/Scene");
    }

    /// In shares of the screen, from the top left.
    static std::string At(float x, float y) {
        // The result follows the current screen size: At(0.5f, 0.5f) is "375,667" on a 750 by 1334
        // screen.
        return Format("{0:0},{1:0}", x * Screen::Size().x, y * Screen::Size().y);
    }
    static bool IsOver() { return WindowMgr::IsOpen("FarmRewardWindow"); }

    /// To and fro, down the screen, until the game is over. Each pass starts in the top right corner, with a drag that
    /// has taken the clipper there too.
    void Sweep(float top, float bottom, float step, float seconds) {
        for (int pass = 0; pass < 6 && !IsOver(); ++pass) {
            Play(Format("wait 2\npress {0}\nmove {1}\nrelease\npress {1}", At(0.02f, 0.98f), At(0.98f, 0.02f)));
            int row = 0;
            // `row` is raised before it is tested, so the first move goes to 0.1 of the width,
            // across from the press at 0.98, and the next one back to 0.9. The check between moves
            // ends the pass as soon as the reward window opens.
            for (float y = top; y <= bottom && !IsOver(); y += step)
                Play(Format("move {0} {1}", At(++row % 2 ? 0.1f : 0.9f, y), seconds));
            Play("release");
        }
        Play("until visible Win_FarmRewardWindow 2\nwait 0.3");
    }
    void GatherEggs() {
        Accept("eggs");
        Sweep(0.2f, 0.72f, 0.02f, 0.4f);
    }
    void Milk() {
        Accept("milk");
        for (int pull = 0; pull < 10; ++pull)
            Play(Format("press {0}\nmove {1} 0.2\nwait 0.1\nrelease\nwait 1.4", At(0.5f, 0.4f), At(0.5f, 0.7f)));
        Play("until visible Win_FarmRewardWindow 2\nwait 0.3\nexpect text Game_Cow/Text 2/2");
    }
    void Shear() {
        Accept("sheep");
        Sweep(0.12f, 0.68f, 0.04f, 0.9f);
    }
    void TakeReward() {
        const double before = Diamonds();
        Play("tap Win_FarmRewardWindow/Root/BG/btnClose\nwait 0.5\nexpect visible btnFarmer\nexpect hidden btnTip");
        // The amount is read while the reward window is still open, so the two diamonds must
        // arrive through closing it.
        EXPECT_EQ(Diamonds(), before + 2);
    }
};

class FarmTasksOnScreen : public FarmTasks, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FarmTasksOnScreen, EachIsFinishedByDragging) {
    // The size is set before anything is played, because At() turns its shares into pixels with
    // it.
    Screen::SetSize(GetParam().first, GetParam().second);
    Start();
    GatherEggs();
    Play("expect text Game_Chicken/Text 30/30");
    TakeReward();
    Milk();
    TakeReward();
    Shear();
    Play("expect text Game_Sheep/Text 2/2");
    TakeReward();
}

INSTANTIATE_TEST_SUITE_P(Sizes, FarmTasksOnScreen,
                         testing::Values(std::pair{750, 1334}, std::pair{768, 1024}, std::pair{720, 1560}));

TEST_F(FarmTasks, ASecondRoundOfEggsTakesNoModelFromItsNewUser) {
    Start();
    GatherEggs();
    TakeReward();

    Node& conveyor = Scene::Create("Conveyor");
    // Ten kinds of 25 eggs put 250 under the conveyor. Eggs that the first round handed back at
    // another scale would show up here.
    for (int kind : {1, 3, 4, 5, 6, 10, 12, 14, 16, 20}) {
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(ObjectPool::Get("Product", Format("Egg_{0}", kind), conveyor)->LocalScale(), Vec3(1));
        }
    }
    Accept("eggs");
    // Still 250 after the second round has begun, so the game took none of the eggs that the
    // conveyor now uses.
    EXPECT_EQ(conveyor.ChildCount(), 250);
    auto eggs = farm::Named(Find("Farm/Game_Chicken(Clone)").Children(), "MiniGameEgg");
    std::erase_if(eggs, [](const Handle<Node>& egg) { return !egg->ActiveSelf(); });
    EXPECT_EQ(eggs.size(), 10u);
}

TEST_F(FarmTasks, WoolGoesBackToThePoolAtItsOwnSize) {
    Start();
    Shear();
    const auto wool = farm::Named(ObjectPool::PoolTrans().Children(), "Wool_1");
    ASSERT_FALSE(wool.empty());
    for (const auto& piece : wool) EXPECT_EQ(piece->LocalScale(), Vec3(1));
}

TEST_F(FarmTasks, TouchingWhatIsNeitherEggNorHenDoesNothing) {
    Start();
    Accept("eggs");
    // The wide collider gives the drag below something to hit that is neither egg nor hen.
    Find("MiniGameChickenNav").Add<Collider>().size = {30, 6, 30};
    Play("press 375,600\nmove 100,400 0.5\nrelease\nexpect text Game_Chicken/Text 0/30");
}

TEST_F(FarmTasks, ALateAdvertisementDoesNotPayTwice) {
    Start();
    Milk();
    const double before = Diamonds();
    Play("tap Win_FarmRewardWindow/Root/BG/btnAD\nwait 0.2");
    // The button is clicked while the advertisement is still pending. When it then finishes, the
    // total may have grown by one payment of 2, not by two.
    Find("Win_FarmRewardWindow/Root/BG/btnDiamond").Get<Button>().Click();
    Play("ad finish");
    EXPECT_EQ(Diamonds(), before + 2);
}

}  // namespace
