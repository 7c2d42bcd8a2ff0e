/*
 * Opens and closes windows through WindowMgr and checks their hooks, order on the canvas, masks,
 * press handling and toasts. Make registers a window type, writes its template and builds the
 * instance, after which the test opens it by type and lets time pass with Play. Windows derived
 * from Diary append a word for each hook, so that one string comparison covers both which hooks
 * ran and in what order.
 */
#include <gmock/gmock.h>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "framework/core/send.h"
#include "framework/time/time_delay_ctrl.h"
#include "framework/ui/msg_tip_window.h"
#include "framework/ui/tip_info_window.h"
#include "framework/ui/window_info.h"
#include "support/game_test.h"

namespace {

/// Writes down its hooks.
template <class T>
struct Diary : BaseWindowWrapper<T> {
    void InitCtrl() override { hooks += "init "; }
    void OnPreOpen() override { hooks += "preOpen "; }
    void InitMsg() override {
        // The base class depends on T, so its members have to be reached through this->, and
        // template marks what follows as a template argument list.
        this->template Listen<SendType::TimeUpdate>(&Diary::OnMessage);
        this->Listen(this->template Get<Button>("btn"), [this] { hooks += "click "; });
    }
    void OnOpen() override { hooks += "open "; }
    void OnPreClose() override { hooks += "preClose "; }
    void OnClose() override {
        hooks += "close ";
        // The override replaces the base hook, so the base's own closing work happens only through
        // this call.
        BaseWindow::OnClose();
    }
    void OnMessage() { hooks += "message "; }

    std::string hooks;
};

// A tip whose Recycle does nothing but count, so that giving it back twice shows up in the number.
struct CountedTip {
    void Recycle() { ++recycled; }
    int recycled = 0;
};

}  // namespace

namespace window_test {
// These types sit in a named namespace because the templates that Make writes refer to them as
// window_test.First and so on. Each derives from its own Diary instantiation, which keeps their
// single instances apart.
struct First : Diary<First> {};
struct Second : Diary<Second> {};
struct Third : Diary<Third> {};
struct Hint : TipInfoWindow<Hint, CountedTip> {};
}  // namespace window_test

namespace {

using namespace window_test;
using testing::ElementsAre;

class Windows : public GameTest {
protected:
    template <class T>
    T& Make(std::string_view settings, std::string_view content = "<Button name='btn' size='100 100'/>") {
        // Registration and the asset both have to be in place before Instance is called, which
        // builds the window from them; the hooks already read "init " when Make returns.
        Registry::Add<T>();
        const std::string name = ClassName(typeid(T));
        WriteAsset(
            "ui/Win_" + name + ".xml",
            Format("<Node anchor='stretch'><WindowInfo {0}/><window_test.{1}/>{2}</Node>", settings, name, content));
        return T::Instance();
    }

    // Lists the active children in sibling order, so a mask lying directly behind its window comes
    // right before it in the result.
    static std::vector<std::string> Shown(std::string_view canvas) {
        std::vector<std::string> names;
        for (const Handle<Node>& child : Find(canvas).Children()) {
            if (child->ActiveSelf()) names.push_back(child->name);
        }
        return names;
    }
};

TEST_F(Windows, HooksRunInOrderUnderEveryAnimationAndListenersLastWhileOpen) {
    First& window = Make<First>("defaultPos='0 900' openPos='0 40' mask='true'");
    EXPECT_EQ(window.hooks, "init ");
    for (const OpenAnimType anim : {OpenAnimType::None, OpenAnimType::Position, OpenAnimType::Scale,
                                    OpenAnimType::Alpha, OpenAnimType::ScaleAndAlpha}) {
        SCOPED_TRACE(EnumName(anim));
        window.hooks.clear();
        window.GetWindowInfo().openAnimType = window.GetWindowInfo().closeAnimType = anim;
        WindowMgr::OpenWindow<First>();
        // Opening a window that is already open or on its way must not run its hooks again.
        WindowMgr::OpenWindow<First>();
        // Without an animation OnOpen runs within the call; with one it waits for the animation's
        // end.
        EXPECT_EQ(window.hooks, anim == OpenAnimType::None ? "preOpen open " : "preOpen ");
        Play("wait 0.5\ntap Win_First/btn");
        EXPECT_EQ(window.node().LocalPosition(), Vec3(0, 40, 0));
        EXPECT_EQ(window.node().LocalScale(), Vec3(1));
        Send::SendMsg<SendType::TimeUpdate>();

        window.CloseWindow();
        // Sent while a closing animation may still be running. Neither this message nor the click
        // below may add a word, as listening ends when closing begins. Click is called directly
        // because a tap depends on what lies under the finger.
        Send::SendMsg<SendType::TimeUpdate>();
        window.Get<Button>("btn").Click();
        Play("wait 0.5");
        EXPECT_EQ(window.hooks, "preOpen open click message preClose close ");
        EXPECT_THAT(Shown("NormalCanvas"), ElementsAre());
    }
}

TEST_F(Windows, GroupsReplaceEachOtherAndMasksLieDirectlyBehind) {
    Make<First>("group='3' mask='true'");
    Make<Second>("");
    Make<Third>("group='3' mask='true' closeOnEmpty='true'");
    WindowMgr::OpenWindow<First>();
    WindowMgr::OpenWindow<Second>();
    const Handle<Node> mask = Find("Mask");
    WindowMgr::OpenWindow<Third>();
    // Third shares group 3 with First and takes its place, while Second, which names no group,
    // stays open.
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("Second", "Third"));
    EXPECT_THAT(Shown("NormalCanvas"), ElementsAre("Win_Second", "Mask", "Win_Third"));
    EXPECT_TRUE(mask->ActiveSelf()) << "the freed mask serves the next window";

    // A press on the button must not count as one on empty space, or closeOnEmpty would close
    // Third here. The tap at 20,20 misses the button and does close it.
    Play("tap Win_Third/btn");
    WindowMgr::CloseGroupWindow(0);
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre("Third"));
    Play("tap 20,20\nexpect hidden Win_Third");
}

// A window that opens by itself may come up under a finger that was on its way to what lay there before.
TEST_F(Windows, AWindowThatADelayOpensTakesNoPressForAMomentNorLetsItThrough) {
    Second& below = Make<Second>("");
    First& window = Make<First>("mask='true'");
    WindowMgr::OpenWindow<Second>();
    Play("tap Win_Second/btn");
    EXPECT_EQ(below.hooks, "init preOpen open click ") << "a window opened as the game asked is pressed at once";

    TimeDelayCtrl::AddDelay(0.5f, below, [] { WindowMgr::OpenWindow<First>(); });
    // Both taps come as soon as the window is visible. The first must not press its button, and
    // the second must not reach Second through the mask.
    Play("until visible Win_First\ntap Win_First/btn\ntap 20,20");
    EXPECT_EQ(window.hooks, "init preOpen open ");
    EXPECT_EQ(below.hooks, "init preOpen open click ");
    // After 0.3 s the same tap counts, so presses are held off for a moment and not for good.
    Play("wait 0.3\ntap Win_First/btn");
    EXPECT_EQ(window.hooks, "init preOpen open click ");
}

TEST_F(Windows, ReopeningWhileClosingKeepsOneMask) {
    First& window = Make<First>("mask='true' closeAnimType='ScaleAndAlpha'");
    Make<Second>("");
    WindowMgr::OpenWindow<First>();
    Play("wait 0.5");
    // The mask's full colour, noted once the opening is over. The interrupted closing must not
    // leave the mask paler than this.
    const Color dim = Find("Mask").Get<Image>().color;
    window.CloseWindow();
    WindowMgr::OpenWindow<Second>();
    Play("wait 0.1");
    // Reopens First 0.1 s into its closing animation, with Second opened in between. First and its
    // mask have to move in front of Second, and the remains of the closing must not hide them
    // later.
    WindowMgr::OpenWindow<First>();
    Play("wait 1");
    EXPECT_THAT(Shown("NormalCanvas"), ElementsAre("Win_Second", "Mask", "Win_First"));
    EXPECT_EQ(Find("Mask").Get<Image>().color, dim);
    EXPECT_EQ(window.node().LocalScale(), Vec3(1));

    window.CloseWindow();
    Play("wait 1\nexpect hidden Mask\ntap Win_Second/btn");
}

TEST_F(Windows, ClosingWhilePoppingUpSkipsOnOpen) {
    First& window = Make<First>("openAnimType='Scale' closeAnimType='Alpha'");
    WindowMgr::OpenWindow<First>();
    // Stops short of the end of the scale animation, so OnOpen has not run yet. Closing now must
    // drop it for good but still run both closing hooks.
    Play("wait 0.35");
    window.CloseWindow();
    Play("wait 1");
    EXPECT_EQ(window.hooks, "init preOpen preClose close ");
}

TEST_F(Windows, BrokenTemplatesAreReportedAndOpenNothing) {
    // Bare has a template but no window component on it, whereas Gone has no template at all. The
    // two fail at different steps and report different errors.
    WriteAsset("ui/Win_Bare.xml", "<Node/>");
    Play(R"(
        expect error "Failed UIPrb_Local from ui/Win_Gone"
        expect error "无法获得窗口Gone资源！"
        expect error "预制上没有挂对应的脚本:Bare"
        expect error "open window fail window is null"
    )");
    WindowMgr::OpenWindow("Gone");
    WindowMgr::OpenWindow("Bare");
    WindowMgr::CloseWindow("Gone");
    EXPECT_THAT(WindowMgr::OpenList(), ElementsAre());
}

TEST_F(Windows, ATipWindowRecyclesItsTipOnce) {
    CountedTip tip;
    Make<Hint>("", "<Node name='Root'><Node name='BG'><Button name='btnClose'/><Button name='btnOK'/></Node></Node>")
        .tipInfo = &tip;
    WindowMgr::OpenWindow<Hint>();
    WindowMgr::CloseWindow<Hint>();
    Play("expect error \"opened without a tip\"");
    WindowMgr::OpenWindow<Hint>();  // the tip went back with the first closing
    EXPECT_FALSE(Hint::Instance().HasOpen());
    // The second opening failed, so this closes a window that is not open and must not recycle the
    // tip again.
    WindowMgr::CloseWindow<Hint>();
    EXPECT_EQ(tip.recycled, 1);
}

TEST_F(Windows, ASecondToastKeepsTheTimerAndATapCutsItShort) {
    MsgTipWindow::ShowTip("{0} eggs", 3);
    Play("wait 1\nexpect text imgBG/txtTitle \"3 eggs\"\nexpect visible Mask");
    MsgTipWindow::ShowTip("Again");
    // 1.9 s after the first toast the window is still there, and 0.2 s later it is gone. Had the
    // second toast restarted the timer, it would have stayed about a second longer.
    Play("wait 0.9\nexpect text imgBG/txtTitle Again\nexpect visible Win_MsgTipWindow");
    Play("wait 0.2\nexpect hidden Win_MsgTipWindow\nexpect hidden Mask");

    // The arguments after the text are no mask, a height of 200, and the 4 that fills the
    // placeholder.
    MsgTipWindow::ShowTip("{0} more", false, 200, 4);
    EXPECT_EQ(Find("imgBG").AnchoredPosition(), Vec2(0, 200));
    // The tap comes about 0.3 s in and the window is gone by 0.9 s, well before the timer would
    // have closed it.
    Play(R"(
        wait 0.3
        expect hidden Mask
        expect text imgBG/txtTitle "4 more"
        tap Win_MsgTipWindow/btnClose
        wait 0.6
        expect hidden Win_MsgTipWindow
    )");
}

TEST_F(Windows, AToastsPlateAndLineFadeInAndOutTogether) {
    const auto drawnAlpha = [](std::string_view path) {
        const Node& node = Find(path);
        float alpha = node.Get<Graphic>().color.a;
        // What is seen is the graphic's own alpha times that of each CanvasGroup from the node up
        // to the root, so plate and line are compared as drawn, however their fades are set up.
        for (const Node* step = &node; step; step = step->Parent()) {
            if (const auto group = step->TryGet<CanvasGroup>()) alpha *= group->alpha;
        }
        return alpha;
    };
    MsgTipWindow::ShowTip("Not much cash");
    // The waits add up to 0.05, 1.75 and 1.9 s: once during the fade in and twice during the fade
    // out. The bounds of 0.05 and 0.95 make sure that a fade is really under way at each moment.
    for (const char* moment : {"wait 0.05", "wait 1.7", "wait 0.15"}) {
        Play(moment);
        const float line = drawnAlpha("Win_MsgTipWindow/imgBG/txtTitle");
        EXPECT_GT(line, 0.05f) << moment;
        EXPECT_LT(line, 0.95f) << moment;
        EXPECT_FLOAT_EQ(drawnAlpha("Win_MsgTipWindow/imgBG/plate"), line) << moment;
    }
}

TEST_F(Windows, AToastSetHigherRisesFromWhereItStoodAsItCloses) {
    MsgTipWindow::ShowTip("No slot available", false, 250);
    const auto height = [](const char* path) {
        return Find(std::string("Win_MsgTipWindow/imgBG/") + path).Position().y;
    };
    Play("wait 0.5");
    // The distance from plate to line is noted while the toast stands still; it has to hold during
    // the rise, so that both move as one.
    const float shown = height("plate"), lineAbovePlate = height("txtTitle") - shown;
    float last = shown;
    for (const char* moment : {"wait 1.05", "wait 0.15", "wait 0.15", "wait 0.1"}) {  // it closes after 1.5 s
        Play(moment);
        EXPECT_GE(height("plate"), last) << moment;
        EXPECT_NEAR(height("txtTitle") - height("plate"), lineAbovePlate, 0.001f) << moment;
        last = height("plate");
    }
    // The checks in the loop would also pass if nothing moved, so this one demands an actual rise.
    EXPECT_GT(last, shown);
}

}  // namespace
