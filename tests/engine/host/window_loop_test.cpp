/*
 * Runs the window loop and the renderer against off-screen windows. WindowLoopTest is the loop's
 * client: it logs frames, clicks and focus changes, and its action sends SDL events that show up
 * in later frames. The renderer tests build a small stage, draw it with a setting on and off, and
 * compare triangle counts and saved pictures. Renderer, Screen and Scene are shared by the whole
 * process, so these tests put back the settings they change and destroy their stage.
 */
#include "engine/host/window_loop.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>

#include "engine/assets/templates.h"
#include "engine/core/input.h"
#include "engine/host/gl_window.h"
#include "engine/host/host_client.h"
#include "engine/render/components.h"
#include "engine/render/drawable.h"
#include "engine/render/quad_batch.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down what the loop tells it, and lets a test act in each frame.
class WindowLoopTest : public testing::Test, public HostClient {
protected:
    // Returns only when the loop ends, so the action has to send a quit or raise a signal in some
    // frame.
    void Run(std::function<void(int frame)> action) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        onFrame = std::move(action);
        const auto window = GlWindow::OffScreen();
        // Drops events left by an earlier test or by the window's creation, which would otherwise
        // appear in the log.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        WindowLoop(*window, *this).Run();
    }

    // The frame is logged before the action runs, so an event sent in frame 1 can first be seen in
    // the entry of frame 2. The action gets frame numbers starting at 1.
    void Step(float seconds) override {
        Scene::Step(seconds);
        frameTimes.push_back(seconds);
        const Vec2 at = Input::Position();
        events.push_back(Input::Pressed() ? fmt::format("press {:.0f},{:.0f}", at.x, at.y)
                                          : (Input::Released() ? "release" : "frame"));
        onFrame(++frames);
    }
    void SetFocus(bool focused) override { events.emplace_back(focused ? "focus" : "no focus"); }

    // SDL copies the event into its queue, so passing the address of the parameter is enough.
    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    std::function<void(int)> onFrame;
    int frames = 0;
    std::vector<std::string> events;
    std::vector<float> frameTimes;  // seconds
};

TEST_F(WindowLoopTest, AClickWithinOneFrameLandsOnTheLetterboxedPicture) {
    // In the window's 120 by 120 pixels this picture is 60 wide and begins at 30.
    Screen::SetSize(200, 400);
    Run([](int frame) {
        if (frame == 1) {
            // Across, (45 - 30) / 60 * 200 = 50. Down, 30 / 120 * 400 = 100 from the top, which is
            // logged as 300 because the screen's y counts from the bottom.
            Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 1, .state = SDL_PRESSED, .x = 45, .y = 30}});
            Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = 1, .state = SDL_RELEASED, .x = 45, .y = 30}});
        }
        if (frame == 3) Send({.type = SDL_QUIT});
    });
    EXPECT_THAT(events, ElementsAre("frame", "press 50,300", "release", "no focus"));
}

TEST_F(WindowLoopTest, ATerminationSignalTakesTheFocusFirst) {
    // By default SIGTERM would end the whole test process, so reaching the check below already
    // shows that the loop caught it.
    Run([](int) { std::raise(SIGTERM); });
    EXPECT_THAT(events, ElementsAre("frame", "no focus"));
}

TEST_F(WindowLoopTest, ClosingInTheBackgroundDoesNotLoseTheFocusTwice) {
    Run([](int) {
        // Both events wait for the same round of the loop: the first takes the focus, and the quit
        // must not report its loss again.
        Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
        Send({.type = SDL_QUIT});
    });
    EXPECT_THAT(events, ElementsAre("frame", "no focus"));
}

TEST(GlWindowTest, AScreenTooTallForTheDisplayIsShownWholeAtItsAspect) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);  // a display of 1024 by 768
    const auto window = GlWindow::OnDisplay("", PixelSize{720, 1680}, {750, 1334});
    // The size asked for is still reported, though the window on the display is smaller.
    EXPECT_EQ(window->InitialSize(), (PixelSize{720, 1680}));

    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
    SDL_Rect shown;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &shown.x, &shown.y);
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &shown.w, &shown.h);
    SDL_Rect within;
    SDL_IntersectRect(&shown, &display, &within);
    // The part of the window inside the display equals the window only if nothing sticks out.
    EXPECT_TRUE(SDL_RectEquals(&within, &shown)) << shown.x << "," << shown.y << " " << shown.w << "x" << shown.h;
    EXPECT_NEAR(1.0 * shown.w / shown.h, 720.0 / 1680, 0.01);
    // At the display's full height of 768 the width would be about 329; the lower bound keeps the
    // window from being made needlessly small.
    EXPECT_GT(shown.h, display.h * 0.8);
}

TEST(PixelSizeTest, ShrinksOnlyWhatDoesNotFit) {
    const struct {
        PixelSize size, bounds, shrunk;
    } cases[] = {
        {{720, 1680}, {900, 1380}, {591, 1380}},
        {{750, 1334}, {900, 1380}, {750, 1334}},
        {{1200, 800}, {900, 1380}, {900, 600}},
        {{300, 400}, {900, 1380}, {300, 400}},
    };
    for (const auto& each : cases) EXPECT_EQ(each.size.ShrunkInto(each.bounds), each.shrunk);
}

TEST(RendererTest, ModelsTakeACopyOfTheScreenOnlyToSmoothTheirEdges) {
    const auto window = GlWindow::OffScreen();
    RegisterRenderComponents();
    Node& stage = Scene::Instantiate(*Templates::Parse(
        "<Node name='Stage'><Camera name='Camera' pos='0 0 -5' clear='grass'/><Model><Box/></Model></Node>"));
    const int oldWidth = Screen::Width(), oldHeight = Screen::Height();
    for (const bool smooth : {true, false}) {
        Renderer::SmoothEdges(smooth);
        const FrameStats stats = Renderer::DrawFrame();
        EXPECT_GT(stats.triangles, 0);
        EXPECT_EQ(stats.copies, smooth ? 1 : 0) << "smooth " << smooth;
    }

    // A window of the screen's size is drawn into directly; one of another size gets the picture.
    const PixelSize size = window->Size();
    // Drawing straight into the window needs equal sizes, so the screen takes the window's; one
    // more pixel of width below is already refused.
    Screen::SetSize(size.width, size.height);
    const std::optional<FrameStats> direct = Renderer::DrawFrameOnWindow(size.width, size.height);
    ASSERT_TRUE(direct.has_value());
    EXPECT_GT(direct->triangles, 0);
    EXPECT_EQ(direct->copies, 0);
    EXPECT_FALSE(Renderer::DrawFrameOnWindow(size.width + 1, size.height).has_value());

    Renderer::SmoothEdges(true);
    Screen::SetSize(oldWidth, oldHeight);
    stage.Destroy();
}

/// The picture's pixels, by way of a file.
std::string PictureBytes(const std::string& name) {
    const std::string path = testing::TempDir() + name + ".png";
    EXPECT_TRUE(Renderer::SavePng(path));
    std::ifstream file(path, std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read, and a file that
    // cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(RendererTest, WhatAnOpaqueWindowCoversIsNotDrawnAndThePictureStaysTheSame) {
    const auto window = GlWindow::OffScreen();
    RegisterRenderComponents();
    // A box that reaches out of the window's middle and one wholly within it, a dim over the whole view, the window,
    // and a star on it.
    Node& stage = Scene::Instantiate(*Templates::Parse(R"(<Node name='Stage'>
        <Camera name='Camera' pos='0 0 -5' clear='grass'/>
        <Model><Box/></Model>
        <Model pos='0 0.2 0'><Box size='0.3'/></Model>
        <Camera name='Top' pos='0 0 -5' depth='1' sees='UI'/>
        <SpriteRenderer layer='UI' sprite='Fx/dot' drawSize='9 9' color='#2B1840A8' depthTest='false'/>
        <SpriteRenderer layer='UI' sprite='UI/window' drawSize='2.5 2.5' depthTest='false' order='1'/>
        <SpriteRenderer layer='UI' sprite='Fx/star' drawSize='1 1' depthTest='false' order='2'/>
    </Node>)"));
    for (const bool smooth : {true, false}) {
        Renderer::SmoothEdges(smooth);
        Renderer::SkipCovered(false);
        const FrameStats all = Renderer::DrawFrame();
        // The picture is saved right after its own frame, before the next DrawFrame replaces it.
        const std::string drawnWhole = PictureBytes("whole");
        Renderer::SkipCovered(true);
        const FrameStats skipping = Renderer::DrawFrame();
        EXPECT_EQ(all.hiddenPixels, 0);
        EXPECT_GT(skipping.hiddenPixels, 200 * 200) << "smooth " << smooth;
        EXPECT_LT(skipping.triangles, all.triangles) << "the box within the window is left out";
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
        EXPECT_TRUE(PictureBytes("skipping") == drawnWhole) << "smooth " << smooth;
    }
    Renderer::SmoothEdges(true);
    stage.Destroy();
}

/// Plain colour over the whole view, as a window's dim.
class PlainDim : public Drawable {
public:
    void Draw(QuadBatch& batch) override {
        // The rectangle runs from -50 to 50 both ways, far past the view's edges, and without the
        // depth test nothing in front can cut holes in it.
        const Vec2 far(50);
        batch.style.depthTest = false;
        batch.AddRect(-far, far, {}, {}, color);
    }

    Color color = palette::ink;
};

TEST(RendererTest, WhatANearlyOpaqueDimHidesIsDrawnOnceAndKeptWhileItStandsAtOneSize) {
    const auto window = GlWindow::OffScreen();
    RegisterRenderComponents();
    Node& stage = Scene::Instantiate(*Templates::Parse(R"(<Node name='Stage'>
        <Camera name='Camera' pos='0 0 -5' clear='grass'/>
        <Model><Box/></Model>
        <Camera name='Top' pos='0 0 -5' depth='1' sees='UI'/>
        <Node name='Dim' layer='UI'/>
        <SpriteRenderer layer='UI' sprite='Fx/star' drawSize='1 1' depthTest='false' order='2'/>
    </Node>)"));
    PlainDim& dim = stage.At("Dim").Add<PlainDim>();
    dim.sortingLayer = SortingLayer::UI;
    // Order 1 puts the dim below the star, which has order 2 and stays visible on it.
    dim.sortingOrder = 1;
    const int oldWidth = Screen::Width(), oldHeight = Screen::Height();
    // Draws a frame with the dim in this colour and returns its triangle count. What a frame draws
    // depends on the ones before it, so adding, removing or reordering calls below changes the
    // expected counts.
    const auto veiled = [&](Color color) {
        dim.color = color;
        return Renderer::DrawFrame().triangles;
    };
    const Color card = palette::ink.WithAlpha(0.92f);
    for (const bool smooth : {true, false}) {
        Renderer::SmoothEdges(smooth);
        Renderer::SkipCovered(false);
        // Taken with skipping off, this is the count of a frame that draws everything, against
        // which the later frames are measured.
        const int whole = veiled(card);
        const std::string drawnWhole = PictureBytes("veiled-whole");
        Renderer::SkipCovered(true);
        EXPECT_EQ(veiled(card), whole) << "the first frame under the dim draws all, smooth " << smooth;
        // The second frame under the same dim uses the picture kept from the first, so the box
        // adds no triangles.
        const int kept = veiled(card);
        EXPECT_LT(kept, whole / 4) << "the box below is not drawn again, smooth " << smooth;
        EXPECT_TRUE(PictureBytes("veiled-kept") == drawnWhole) << "smooth " << smooth;

        // The kept picture is dropped by a dim too light, by none, and by a new size.
        EXPECT_EQ(veiled(palette::ink.WithAlpha(0.5f)), whole);
        // The light dim has dropped the kept picture, so the first frame back under the dark one
        // draws everything again.
        EXPECT_EQ(veiled(card), whole);
        dim.SetEnabled(false);
        // Without the dim the box is drawn again, but the dim's own triangles are missing, so the
        // count is compared with kept and not with whole.
        EXPECT_GT(veiled(card), kept);
        dim.SetEnabled(true);
        EXPECT_EQ(veiled(card), whole);
        Screen::SetSize(oldWidth / 2, oldHeight / 2);
        EXPECT_GT(veiled(card), kept) << "smooth " << smooth;
        // The first frame at the new size made a new picture, and this second one already uses it.
        EXPECT_LE(veiled(card), kept);
        Screen::SetSize(oldWidth, oldHeight);
        // Going back to the old size also starts afresh; the picture once kept for it is not found
        // again.
        EXPECT_EQ(veiled(card), whole);
    }
    Renderer::SmoothEdges(true);
    stage.Destroy();
}

TEST_F(WindowLoopTest, FramesDrawnByTheProcessorComeThirtyASecond) {
    constexpr int frameCount = 8;
    bool software = false;
    Run([&](int frame) {
        // Asked inside the loop because the window exists only while Run is working.
        software = Renderer::IsSoftware();
        if (frame == frameCount) Send({.type = SDL_QUIT});
    });
    ASSERT_TRUE(software) << "off screen, Mesa draws";
    // A frame may start late, but the ones after it keep to the beat.
    const float total = std::accumulate(frameTimes.begin() + 1, frameTimes.end(), 0.f);
    // The first frame's time is left out, so seven remain and must add up to at least 7 / 30,
    // about 0.233 seconds. Checking the sum allows a single short frame after a late one.
    EXPECT_GE(total, (frameCount - 1) / 30.f - 0.001f);
}

}  // namespace
