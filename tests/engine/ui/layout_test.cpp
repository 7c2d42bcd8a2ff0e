/*
 * Builds small interfaces, steps the scene and compares sizes and centres with values worked out
 * by hand. Positions are design units from the middle of the screen with y upwards, so content
 * laid out downwards from the middle has negative y. The fixture's TearDown puts back the screen
 * size that the first test changes.
 */
#include "engine/ui/interface_fixture.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

using Layouts = InterfaceFixture;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.1f);
    EXPECT_NEAR(actual.y, expected.y, 0.1f);
}

TEST_F(Layouts, AScreenCanvasMatchesWidthOrHeightAndStaysTenUnitsHigh) {
    Node& canvas = BuildScreen("");
    // The smaller of the two scales wins. For 720 x 1560 it is 720 / 750 = 0.96, and 1560 / 0.96 =
    // 1625; for 768 x 1024 it is 1024 / 1334, and the width becomes 1000.5.
    for (const auto& [pixels, units] :
         {std::pair<Vec2, Vec2>{{720, 1560}, {750, 1625}}, {{768, 1024}, {1000.5f, 1334}}}) {
        Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        Step();
        ExpectNear(canvas.Size(), units);
        const Vec3 topRight = Interface::WorldCorners(canvas)[2];
        EXPECT_NEAR(topRight.y, -5, 1e-3f);
        EXPECT_NEAR(topRight.z, 100, 1e-3f);
        ExpectNear(Interface::WorldToScreen(topRight), pixels);
        ExpectNear(Interface::ScreenToLocal(canvas, pixels).value(), units / 2.0f);
    }
}

TEST_F(Layouts, AnIconAndAPriceStayCentredAndInsideTheirRow) {
    Node& row = BuildScreen(R"(
        <Row name="row" size="240 50" spacing="10">
          <Image name="icon" size="40 40"/>
          <Image name="hidden" size="40 40" active="false"/>
          <Label name="price" size="10 50" font="30"/>
        </Row>)")
                    .At("row");
    for (const char* price : {"5", "12.6K", "far too long for this row"}) {
        Label& label = row.Get<Label>("price");
        label.SetText(price);
        Step();
        // The row leaves 240 - 40 - 10 = 190 for the label; the hidden image takes neither width
        // nor spacing.
        const float width = std::min(label.PreferredSize().x, 190.0f);
        // Icon, gap and label are centred as one strip of width + 50. The icon's centre therefore
        // moves with the text, while the label's stays at 25 for any width.
        ExpectNear(CentreOf(row.At("icon")), {-(width + 10) / 2, 0});
        ExpectNear(CentreOf(row.At("price")), {25, 0});
        EXPECT_NEAR(row.At("price").Size().x, width, 0.1f);
    }
}

TEST_F(Layouts, NestedLayoutsFitTheirContentInOneFrame) {
    Node& column = BuildScreen(R"(
        <Column name="column" pivot="0.5 1" size="400 0" spacing="10" padding="0 20" fit="height">
          <Grid name="grid" size="330 0" cell="100 50" spacing="10" fit="height">
            <Node name="a"/><Node name="b"/><Node name="c"/><Node name="d"/>
          </Grid>
          <Node name="badge" pos="7 7"><IgnoreLayout/></Node>
          <Node name="footer" size="100 30" pivot="0 0"/>
        </Column>)")
                       .At("column");
    // Three cells of 100 and two gaps fit into 330, so four cells make two rows, 110 high. The
    // column adds up to 20 + 110 + 10 + 30 + 20 = 190, without the badge.
    ExpectNear(column.Size(), {400, 190});
    ExpectNear(CentreOf(column.At("grid/d")), {-115, -105});
    ExpectNear(CentreOf(column.At("footer")), {0, -155});
    ExpectNear(column.At("badge").AnchoredPosition(), {7, 7});

    column.At("grid/a").SetActive(false);
    Step();
    // Three cells need a single row of 50, which lifts the footer's centre to -(20 + 50 + 10 +
    // 15).
    ExpectNear(CentreOf(column.At("footer")), {0, -95});
}

TEST_F(Layouts, ALabelHandsItsKeyToTheBinder) {
    Label::SetKeyBinder([](Label& label, const std::string& key) { label.SetText("[" + key + "]"); });
    Node& root = BuildScreen(R"(<Label name="keyed" key="Collect"/><Label name="plain" text="a\nb"/>)");
    // The binder is shared by all labels, so it is cleared before the checks, or later tests would
    // go through it.
    Label::SetKeyBinder({});
    EXPECT_EQ(root.Get<Label>("keyed").Text(), "[Collect]");
    // The XML is a raw string, so it holds a backslash and an n; the label turns them into a real
    // line break.
    EXPECT_EQ(root.Get<Label>("plain").Text(), "a\nb");
}

}  // namespace
}  // namespace engine
