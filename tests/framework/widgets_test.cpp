/*
 * Runs interface widgets built from small XML templates: model images, a list that fills just its
 * visible cells, screen adaptation, the guide hand and the sliding camera. Each test instantiates
 * its template, changes something such as visibility, scroll offset, screen size or a held key,
 * and reads the resulting nodes. Scene::NodeCount before and after a change shows whether copies
 * were reused or made anew.
 */
#include <gmock/gmock.h>

#include "engine/assets/templates.h"
#include "engine/core/input.h"
#include "engine/core/keyboard.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/pool/object_pool.h"
#include "framework/widgets/zt_ui_loop_list.h"
#include "support/game_test.h"

namespace {

using Widgets = GameTest;

Node& Build(std::string_view xml) {
    return Scene::Instantiate(*Templates::Parse(xml));
}

TEST_F(Widgets, ModelImagesBorrowACopyAndAStageOnlyWhileShown) {
    WriteAsset("Prefab/Pen/Ball.xml", "<Model pos='0 1 0'><Ellipsoid size='1'/></Model>");
    const Handle<Node> ball = ObjectPool::GetZTModelImageTemplate("Pen", "Ball");
    auto& first =
        Build("<Zentra.ZTModelImage active='false' size='300 0' TargetScale='2'/>").Get<Zentra::ZTModelImage>();
    auto& second =
        Build("<Zentra.ZTModelImage active='false' size='200.7 100' RenderScale='2'/>").Get<Zentra::ZTModelImage>();
    first.SetObjectTemplate(ball);
    second.SetObjectTemplate(ball);
    EXPECT_FALSE(first.Target());

    first.SetActive(true);
    second.SetActive(true);
    const Handle<Node> copy = first.Target();
    EXPECT_EQ(copy->Position(), Vec3(0, -98, 0));
    EXPECT_EQ(copy->layer, Layers::Index("ZTModelImage"));
    // The stages stand apart along z, the first at 0 and this one at 100.
    EXPECT_EQ(second.Target()->Position().z, 100);
    EXPECT_EQ(first.Get<RawImage>().texture->Height(), 256);
    // The width is cut to whole units before scaling: 200.7 becomes 200, times RenderScale 2 gives
    // 400, not 401. The image above has no height of its own and gets 256.
    EXPECT_EQ(second.Get<RawImage>().texture->Width(), 400);

    const int nodes = Scene::NodeCount();
    first.SetActive(false);
    EXPECT_FALSE(copy->ActiveSelf());
    first.SetActive(true);
    second.SetObjectTemplate(ball);
    EXPECT_EQ(first.Target(), copy);
    // Hiding and showing again borrows the same copy, and setting the same template once more adds
    // no node either. The two images must still end up on different stages.
    EXPECT_EQ(Scene::NodeCount(), nodes);
    EXPECT_NE(first.Target()->Position().z, second.Target()->Position().z);
}

TEST_F(Widgets, ALoopListGivesChildrenOnlyToCellsInView) {
    auto& list = Build(R"(
        <Canvas><Node name="view" size="400 1000" scale="0">
            <ScrollView/><ZTUILoopList childTemplate="list/row"/>
            <Column name="list" anchor="top" pivot="top" size="400 0" fit="height">
                <Node name="row" size="400 200" active="false"/>
            </Column>
        </Node></Canvas>)")
                     .Get<ZTUILoopList>("view");
    // The view is scaled to 0 at this point, and the list must work out its visible cells all the
    // same.
    list.Init();
    for (int i = 0; i < 100; ++i) list.AddCell(*list.childTemplate);
    std::vector<int> filled;
    list.InitMsg([&](Node& cell, Node&) { filled.push_back(cell.SiblingIndex()); });
    list.RefreshList(true);
    // A view 1000 high shows five rows of 200. Numbers start at 1 because the inactive template
    // row is child 0. The exchange empties the record for the scrolling below.
    EXPECT_THAT(std::exchange(filled, {}), testing::ElementsAre(1, 2, 3, 4, 5));

    list.node().SetLocalScale(1.f);
    const int nodes = Scene::NodeCount();
    // 4000 / 200 skips 20 cells and fills 21 to 25. At 3600 cells 19 to 23 are in view, of which
    // 21 to 23 are already filled, so just 19 and 20 are added, with children taken over from
    // cells that left the view.
    for (const float offset : {4000.f, 3600.f}) {
        list.scrollRect->SetOffset({0, offset});
        Play("wait 0.1");
    }
    EXPECT_THAT(filled, testing::ElementsAre(21, 22, 23, 24, 25, 19, 20));
    EXPECT_EQ(Scene::NodeCount(), nodes);
}

TEST_F(Widgets, CanvasesAndRectanglesAdaptToTheScreen) {
    struct Case {
        int width, height;
        Vec2 canvas;
        float scale, x;
    };
    // The design is 750 by 1334. The tablet is wider in proportion, so the height is matched and
    // the width becomes 1334 * 1536 / 2048 = 1000.5. The phones match the width: 750 * 2436 / 1125
    // = 1624.
    for (const Case& screen : {Case{1536, 2048, {1000.5f, 1334}, 0.6f, 7}, Case{1080, 1920, {750, 1333.3f}, 1, 0},
                               Case{1125, 2436, {750, 1624}, 0.9f, -7}}) {
        Screen::SetSize(screen.width, screen.height);
        const Node& canvas =
            Build("<Canvas><CanvasAdapt/><Adapt name='a' ipadOffsetPos='7 0' iphoneXOffsetPos='-7 0'/></Canvas>");
        EXPECT_LT(glm::distance(canvas.Size(), screen.canvas), 0.1f);
        EXPECT_EQ(canvas.At("a").LocalScale().x, screen.scale);
        EXPECT_EQ(canvas.At("a").LocalPosition().x, screen.x);
    }
}

TEST_F(Widgets, TheGuideHandDrawsAFigureEight) {
    const Node& hand = Build("<FingerGuideProxy speed='90'><Node name='hand'/></FingerGuideProxy>").At("hand");
    // At 90 degrees a second a loop takes 4 s: first the left circle of radius 50 about (-50, 0),
    // then the right one. The ninth place repeats the first, as the figure starts over.
    const Vec2 eachSecond[] = {{-50, -50}, {-100, 0}, {-50, 50}, {0, 0},    {50, -50},
                               {100, 0},   {50, 50},  {0, 0},    {-50, -50}};
    for (const Vec2& place : eachSecond) {
        Play("wait 1");
        EXPECT_LT(glm::distance(hand.AnchoredPosition(), place), 4);
    }
}

TEST_F(Widgets, TheDollySlidesAndReturnsOnItsKeys) {
    const Node& dolly = Build("<FollowCamera pos='1 0 0'/>");
    Keyboard::SetHeld('f', true);
    Play("wait 0.5");
    // Half a second moves the camera from 1 to 3.5, about 5 units a second; the tolerance leaves
    // room for a frame more or less.
    EXPECT_NEAR(dolly.Position().x, 3.5, 0.1);
    Keyboard::SetHeld('f', false);
    Keyboard::SetHeld('r', true);
    Play("wait 0.1");
    EXPECT_EQ(dolly.Position().x, 1);
}

}  // namespace
