/*
 * Draws canvases built from XML into a QuadBatch and checks the triangles, vertex colours and runs
 * that come out, without reading pixels. Each Draw begins the batch again, so the measurements
 * refer to the latest drawing. Areas are compared in design units, which lets the expected values
 * follow from the sizes in the XML.
 */
#include "engine/render/quad_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_fixture.h"
#include "engine/ui/rays.h"

namespace engine {
namespace {

class CanvasDrawing : public InterfaceFixture {
protected:
    // `root` must carry the Canvas itself, as the roots made by BuildScreen do.
    void Draw(Node& root) {
        batch.Begin(Interface::GetCamera());
        root.Get<Canvas>().Draw(batch);
    }

    /// In square design units.
    float DrawnArea() const {
        // Every three indices form a triangle, and half the length of the cross product is its
        // area whichever way it is wound. Overlapping triangles count twice. The scale from world
        // to design units is squared because this is an area.
        const auto corner = [this](std::size_t index) { return batch.Vertices()[batch.Indices()[index]].position; };
        float area = 0;
        for (std::size_t i = 0; i < batch.Indices().size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area * std::pow(Interface::CanvasSize().y / Interface::worldHeight, 2.0f);
    }

    QuadBatch batch;
};

TEST_F(CanvasDrawing, FillsAndClipsCutWhatIsDrawn) {
    Node& root =
        BuildScreen(R"(<Clip name="clip" size="400 400"><Image name="bar" size="200 100" fill="0.25"/></Clip>)");
    Image& image = root.Get<Image>("clip/bar");
    using enum Image::FillFrom;
    // A quarter of 200 by 100 is 5000, whichever side or turn the fill starts from.
    for (const Image::FillFrom from : {Left, Right, Bottom, Top, Clockwise, Anticlockwise}) {
        image.fillFrom = from;
        Draw(root);
        EXPECT_NEAR(DrawnArea(), 5000, 5);
    }

    image.fill = 1;
    // The bar now spans x from 100 to 300 while the clip ends at 200, so half of its 20000 is
    // left.
    image.node().SetAnchoredPosition({200, 0});
    Draw(root);
    EXPECT_NEAR(DrawnArea(), 10000, 5);
}

TEST_F(CanvasDrawing, GroupsMultiplyTheirAlphaAndImagesAndTextShareADrawCall) {
    Draw(BuildScreen(R"(
        <CanvasGroup name="outer" alpha="0.5">
          <CanvasGroup name="inner" alpha="0.5"><Image name="faded" size="50 50"/></CanvasGroup>
        </CanvasGroup>
        <Label name="text" text="12 个" outline="ink"/>
        <Image name="coin" sprite="UI/coin_02"/>)"));
    // The groups multiply to 0.25, and 0.25 * 255 is 63.75. The coin, drawn last and outside the
    // groups, keeps full alpha.
    EXPECT_NEAR(batch.Vertices().front().color[3], 64, 1);
    EXPECT_EQ(batch.Vertices().back().color[3], 255);
    EXPECT_EQ(batch.Runs().size(), 1u);
}

TEST_F(CanvasDrawing, LightIsPlainColourInARunOfItsOwnAndCoversOnlyWhereItShines) {
    Node& root = BuildScreen(R"(
        <Image name="below" sprite="UI/coin_02"/>
        <Rays name="beams" size="400 400"/>
        <Rays name="glow" size="400 400" beams="0"/>
        <Image name="above" sprite="UI/coin_02"/>)");
    Draw(root);
    // A texture in the light's run would be looked up for every pixel it covers.
    ASSERT_EQ(batch.Runs().size(), 3u);
    EXPECT_EQ(batch.Runs()[1].textures[0], nullptr);
    EXPECT_TRUE(batch.Runs()[1].plain);
    EXPECT_NE(batch.Runs()[2].textures[0], nullptr);

    const float radius = 200;
    root.At("glow").SetActive(false);
    root.At("below").SetActive(false);
    root.At("above").SetActive(false);
    Draw(root);
    // Twelve beams of 16 degrees to 0.98 of the radius, and their soft edges: under half of the square they stand in.
    const float beams = 12 * std::pow(0.98f * radius, 2.0f) * std::sin(Radians(16)) / 2;
    EXPECT_GT(DrawnArea(), beams);
    EXPECT_LT(DrawnArea(), 2 * radius * radius);
    EXPECT_EQ(batch.Vertices().front().color[3], 255);  // bright at the middle, fading out

    root.At("beams").SetActive(false);
    root.At("glow").SetActive(true);
    Draw(root);
    // With no beams the light is a full disc of radius 200.
    EXPECT_NEAR(DrawnArea(), pi * radius * radius, 0.01f * pi * radius * radius);
}

}  // namespace
}  // namespace engine
