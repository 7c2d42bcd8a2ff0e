/*
 * Drives scroll views and a recycling list through the pointer and through direct calls, then
 * checks offsets, clicks and cell positions. The views are 400 high and centred, so they span y
 * from 200 down to -200, and a content point at depth d shows at 200 - d + offset.
 */
#include "engine/ui/interface_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"

namespace engine {
namespace {

using Scrolling = InterfaceFixture;

// Ten rows of 100 in a view of 400 leave an offset range of 600, on which the numbers below rest.
constexpr const char* tenRows = R"(
    <ScrollView name="view" size="400 400">
      <Column name="list" size="400 0" fit="height">
        <Repeat count="10"><Button name="row${i}" size="400 100"/></Repeat>
      </Column>
    </ScrollView>)";

TEST_F(Scrolling, ADragMovesTheContentAndCancelsTheClick) {
    ScrollView& view = BuildScreen(tenRows).Get<ScrollView>("view");
    Vec2 reported(-1);
    view.onValueChanged.Add(stage, [&](Vec2 position) { reported = position; });
    EXPECT_EQ(Tap({0, 150}), "row0 ");

    clicks.clear();
    // The finger lands on row3, and the content follows it, so it is also released over row3. The
    // click is missing because of the drag, not because the finger left the button.
    Press({0, -150});
    Move({0, 150});
    // Holding still for a second lets the speed die away, so the release starts no glide and the
    // offset stays at 300 of 600.
    Step(60);
    Release();
    Step(60);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(reported.y, 0.5f, 0.01f);
    EXPECT_EQ(Tap({0, 150}), "row3 ");
    EXPECT_EQ(Tap({0, 250}), "");

    Input::Move(Screen::Size() / 2.0f);
    Input::Scroll(100);
    Step();
    EXPECT_EQ(reported.y, 1);
}

TEST_F(Scrolling, AFlingGlidesOnAndSpringsBackFromTheEnd) {
    ScrollView& view = BuildScreen(tenRows).Get<ScrollView>("view");
    Press({0, -150});
    // Five moves of 50 a frame carry the content about 250; the glide after the release must cover
    // the rest and overshoot the end at 600.
    for (int frame = 1; frame <= 5; ++frame) Move({0, -150 + 50 * frame});
    Release();
    float furthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        furthest = std::max(furthest, view.Offset().y);
    }
    EXPECT_GT(furthest, 605);
    EXPECT_NEAR(view.Offset().y, 600, 0.1f);

    view.ScrollTo(view.At("list/row4"));
    // Row4's centre is 450 deep, so an offset of 250 brings it to the middle, with no step in
    // between.
    EXPECT_NEAR(CentreOf(view.At("list/row4")).y, 0, 0.1f);
}

TEST_F(Scrolling, ARecyclingListShowsManyItemsWithFewCells) {
    RecyclingList& list = BuildScreen(R"(
        <RecyclingList name="list" size="400 400" columns="2" spacing="20">
          <Node name="content"><Label name="cell" size="180 80"/></Node>
        </RecyclingList>)")
                              .Get<RecyclingList>("list");
    std::string prefix = "a";
    // `prefix` is captured by reference, but cells keep their old text until Refill calls this
    // again.
    list.Init([&](Node& cell, int number) { cell.Get<Label>().SetText(prefix + std::to_string(number)); });
    list.SetCount(1000);
    EXPECT_EQ(list.CellOf(1)->Get<Label>().Text(), "a1");
    // Numbers start at 1, so item 4 is on the right of the second row, one pitch of 80 + 20 below
    // the first row's centre at 160.
    EXPECT_LT(glm::distance(CentreOf(*list.CellOf(4)), Vec2(100, 60)), 0.1f);

    list.ScrollToItem(501);
    EXPECT_EQ(list.CellOf(1), nullptr);
    EXPECT_LT(glm::distance(CentreOf(*list.CellOf(501)), Vec2(-100, 0)), 0.1f);
    // With one row centred, five rows show at least in part: ten cells, which leaves room for one
    // more child.
    EXPECT_LE(list.Content()->ChildCount(), 11);
    prefix = "b";
    list.Refill();
    EXPECT_EQ(list.CellOf(501)->Get<Label>().Text(), "b501");

    list.SetCount(3);
    // Two rows fit into the view, so the offset must return to 0.
    EXPECT_EQ(list.Offset().y, 0);
    EXPECT_EQ(list.CellOf(3)->Get<Label>().Text(), "b3");
    EXPECT_LT(glm::distance(CentreOf(*list.CellOf(1)), Vec2(-100, 160)), 0.1f);
    list.SetCount(20);
    EXPECT_LT(glm::distance(CentreOf(*list.CellOf(1)), Vec2(-100, 160)), 0.1f) << "cells stay put as the list grows";
    list.SetCount(3);
    // Cells left over from the longer list may remain as children but not active.
    EXPECT_EQ(std::ranges::count_if(list.Content()->Children(), [](auto& cell) { return cell->ActiveSelf(); }), 3);
}

}  // namespace
}  // namespace engine
