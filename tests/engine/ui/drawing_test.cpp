#include "engine/render/quad_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_fixture.h"

namespace engine {
namespace {

class CanvasDrawing : public InterfaceFixture {
protected:
    void Draw(Node& root) {
        batch.Begin(Interface::GetCamera());
        root.Get<Canvas>().Draw(batch);
    }

    /// In square design units.
    float DrawnArea() const {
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
    for (const Image::FillFrom from : {Left, Right, Bottom, Top, Clockwise, Anticlockwise}) {
        image.fillFrom = from;
        Draw(root);
        EXPECT_NEAR(DrawnArea(), 5000, 5);
    }

    image.fill = 1;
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
    EXPECT_NEAR(batch.Vertices().front().color[3], 64, 1);
    EXPECT_EQ(batch.Vertices().back().color[3], 255);
    EXPECT_EQ(batch.Runs().size(), 1u);
}

}  // namespace
}  // namespace engine
