/*
 * Builds small scenes from text and checks what meshes, cameras, quad batches, sprites, particles
 * and trails make of them against figures worked out by hand. The fixture diverts the log into a
 * list, so a test can demand silence or a given report. Results are read from memory, as mesh
 * indices, batch vertices and runs, or the regions that sprites hand out. Where pictures must be
 * ready, a drawing pass first goes through Sprite::RasteriseAhead, which tells whether that pass
 * lacked one. Time moves in steps of a sixtieth of a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/components.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"
#include "engine/render/model/model.h"
#include "engine/render/scene_contents.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RenderTest : public testing::Test {
protected:
    RenderTest() {
        RegisterRenderComponents();
        previousSink = Log::SetSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
    }
    // The sink captures this fixture, so the former one goes back while errors still exists.
    // Members are destroyed after this body, and a later line would be written into a dead list.
    ~RenderTest() override { Log::SetSink(previousSink); }

    // The wrapping node lets a test pass several sibling elements and find them by name. The parse
    // result is dereferenced straight away, so the text has to be well formed.
    Node& Make(const std::string& inside) {
        return Scene::Instantiate(*Templates::Parse("<Node name='Test'>" + inside + "</Node>"));
    }

    // Needs a node named Camera in the scene. The result refers to the fixture's one pass, so a
    // second call changes what an earlier reference shows.
    const CameraPass& Pass(Node& scene) {
        pass.Build(scene.Get<Camera>("Camera"), SceneContents::Gather());
        return pass;
    }

    // Rounds to whole frames, so that 0.1 seconds gives 6 steps even if the float product falls
    // just under 6.
    static void Play(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) Scene::Step(1.0f / 60);
    }

    std::vector<std::string> errors;

private:
    Log::Sink previousSink;
    CameraPass pass;
};

/// Comes out right only when the mesh is closed and every triangle faces outwards.
float Volume(const Mesh& mesh) {
    // Sums signed tetrahedra, each spanned by one triangle and the origin. Space outside the solid
    // is added by some triangles and taken off by others, which cancels only if none is missing or
    // flipped.
    float volume = 0;
    for (const Mesh::Chunk& chunk : mesh.chunks) {
        // A closed mesh keeps its volume wherever it stands. Without the shift, a face missing
        // from a plane through the origin would go unnoticed, because its tetrahedra are flat and
        // add nothing.
        const auto at = [&](std::size_t i) { return chunk.vertices[chunk.indices[i]].position + Vec3(1, 2, 3); };
        for (std::size_t i = 0; i < chunk.indices.size(); i += 3) {
            volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
        }
    }
    return volume;
}

TEST_F(RenderTest, ShapesAreClosedAndFaceOutwards) {
    // The ellipsoid has half axes 1, 2 and 1, giving 4/3 pi times 2. A capsule's height includes
    // its ends: a cylinder of length 1 plus a sphere is pi + 4 pi / 3. The torus thickness is a
    // diameter, so 2 pi^2 R r^2 with R = 2 and r = 0.5 is pi^2; the half ring gains two rounded
    // ends, together a sphere of pi / 6. The tube's length leaves its ends out: 4 pi plus a
    // sphere. The prism is an L of area 3, 2 deep.
    const std::pair<std::string, float> cases[] = {
        {"<Ellipsoid size='2 4 2'/>", 8 * pi / 3},
        {"<Box size='1 2 3' round='0'/>", 6},
        {"<Box size='2' round='1'/>", 4 * pi / 3},
        {"<Cylinder radius='1' height='2' round='0.05'/>", 2 * pi},
        {"<Cone radius='1' height='3'/>", pi},
        {"<Capsule radius='1' height='3'/>", 7 * pi / 3},
        {"<Torus radius='2' thickness='1'/>", pi * pi},
        {"<Torus radius='2' thickness='1' arc='180'/>", pi * pi / 2 + pi / 6},
        {"<Lathe profile='1 2, 1 0'/>", 2 * pi},
        {"<Prism points='0 0, 0 2, 1 2, 1 1, 2 1, 2 0' depth='2'/>", 6},
        {"<Tube points='0 0 0, 0 0 2, 0 0 4' radius='1'/>", 16 * pi / 3},
        {"<Group pos='2 0 0' mirror='true'><Box round='0' flat='true'/></Group>", 2},
    };
    // The mirrored group yields its box and a reflected copy, 1 + 1. Reflection turns triangles
    // inside out, so a copy that kept its winding would count as -1 and bring the sum to 0.
    for (const auto& [shape, volume] : cases) {
        const Model& model = Make("<Model detail='2'>" + shape + "</Model>").Get<Model>();
        EXPECT_NEAR(Volume(*model.GetMesh()), volume, volume * 0.05f) << shape;
    }
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(RenderTest, CopiesShareOneMeshAndMistakesAreReported) {
    const Element& element = *Templates::Parse("<Model name='m'><Box/><Blob/><Lathe profile='1 0'/></Model>");
    const Model& first = Scene::Instantiate(element).Get<Model>();
    EXPECT_EQ(first.GetMesh(), Scene::Instantiate(element).Get<Model>().GetMesh());
    EXPECT_NEAR(first.LocalBounds().Size().x, 1, 1e-4f);
    // Two mistakes in two instances give two lines, not four, as the shared mesh is built once.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Blob"), HasSubstr("profile")));
}

TEST_F(RenderTest, ScreenPointsRaysAndProjectionAgree) {
    for (const std::string lens : {"fov='35'", "ortho='8'"}) {
        const Camera& camera = Make("<Camera name='c' pos='1 110 -9' rot='50 10 0' " + lens + "/>").Get<Camera>("c");
        const Vec3 world(4, 100, 2);
        const Vec3 screen = camera.WorldToScreen(world);
        // A round trip alone would hide a flipped axis, since the flip cancels out. This point
        // lies right of the middle and above it, and screen y grows upwards.
        EXPECT_GT(screen.x, camera.PixelSize().x / 2);
        EXPECT_GT(screen.y, camera.PixelSize().y / 2);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), world), 1e-3f);

        const Ray ray = camera.ScreenRay(screen);
        // Holds only if the point is on the ray and the direction has unit length, so that the
        // parameter of At is a distance.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3f);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(world, 1);
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * camera.PixelSize() / 2.0f, Vec2(screen)), 0.05f);
    }
}

TEST_F(RenderTest, AClearingCameraHidesThoseBelow) {
    Node& scene =
        Make("<Camera name='top' depth='9'/><Camera name='farm' depth='1' clear='grass'/><Camera name='low'/>");
    // The order is from the bottom up, by depth. The camera without a depth sorts below farm,
    // which clears the screen over it, so it is left out.
    EXPECT_THAT(Camera::OnScreen(), ElementsAre(&scene.Get<Camera>("farm"), &scene.Get<Camera>("top")));
    scene.At("farm").SetActive(false);
    EXPECT_THAT(Camera::OnScreen(), ElementsAre(&scene.Get<Camera>("low"), &scene.Get<Camera>("top")));
}

TEST_F(RenderTest, OnlyChunksInViewAndOnSeenLayersAreDrawn) {
    Node& scene = Make(R"(<Camera name="Camera" pos="0 0 -5"/>
        <Model name="a"><Box round="0"/><Box round="0" pos="50 0 0"/><Box round="0" pos="0 0 -20"/></Model>
        <Model name="b" layer="UI"><Box/></Model>
        <Model name="c" active="false"><Box/></Model>)");
    // Twelve triangles are one plain box. Of model a, the box at x = 50 is off to the side and the
    // one at z = -20 lies behind the camera at -5; b is on a layer not shown and c is inactive.
    EXPECT_EQ(Pass(scene).solids.Indices().size(), 12u * 3);
}

TEST_F(RenderTest, BlendedThingsSortByLayerThenOrderThenDepth) {
    // The x of each sprite is its expected place. The layer puts a last despite its low order, the
    // order puts b third, and of the other two the farther one, d at z = 1, is drawn first.
    Node& scene = Make(R"(<Camera name="Camera" pos="0 0 -5"/>
        <SpriteRenderer name="a" sprite="Fx/dot" pos="3 0 9" sortingLayer="UI" order="-1"/>
        <SpriteRenderer name="b" sprite="Fx/star" pos="2 0 9" order="1"/>
        <SpriteRenderer name="c" sprite="Fx/dot" pos="1 0 0"/>
        <SpriteRenderer name="d" sprite="Fx/ring" pos="0 0 1"/>)");
    const QuadBatch& quads = Pass(scene).quads;
    ASSERT_EQ(quads.Vertices().size(), 16u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::lround(quads.Vertices()[4 * static_cast<std::size_t>(i)].position.x), i);
    EXPECT_EQ(quads.Runs().size(), 1u);
}

TEST_F(RenderTest, APlainShapeOverMuchOfTheScreenIsDrawnWithoutTextures) {
    const Sprite dot = Sprite::Find("Fx/dot");
    // True means that the pass lacked the dot at this scale. The picture is then made, so the
    // batch below finds it ready.
    ASSERT_TRUE(Sprite::RasteriseAhead([&] { dot.Rasterised(100); }));
    QuadBatch batch;
    batch.Begin(Make("<Camera name='eye' pos='0 0 -5'/>").Get<Camera>("eye"));
    batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);
    batch.AddSprite({}, {0, 0}, {0.1f, 0.1f}, palette::white);  // a small one shares the run
    batch.AddSprite({}, {-50, -50}, {50, 50}, palette::white);
    batch.AddSprite({}, {0, 0}, {0.1f, 0.1f}, palette::white);
    batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);

    // Each quad takes 6 indices. The dot and a small shape make 12, the large shape and the next
    // small one 12 again, and the last dot needs its texture back, which opens the third run.
    ASSERT_EQ(batch.Runs().size(), 3u);
    EXPECT_NE(batch.Runs()[0].textures[0], nullptr);
    EXPECT_EQ(batch.Runs()[0].indexCount, 12u);
    EXPECT_EQ(batch.Runs()[1].textures[0], nullptr);
    EXPECT_EQ(batch.Runs()[1].indexCount, 12u);
    EXPECT_EQ(batch.Runs()[2].textures[0], batch.Runs()[0].textures[0]);
}

TEST_F(RenderTest, OnlyOpaquePlainColourOverTheWholeViewHidesWhatCameBefore) {
    const Sprite dot = Sprite::Find("Fx/dot");
    ASSERT_TRUE(Sprite::RasteriseAhead([&] { dot.Rasterised(100); }));
    const Camera& eye = Make("<Camera name='eye' pos='0 0 -5'/>").Get<Camera>("eye");
    struct Case {
        const char* shape;
        Sprite sprite;
        Vec2 min, max;
        Color color;
        bool depthTest = false;
        bool clipped = false;
        bool hides;
    };
    const Vec2 far(50);
    const Case cases[] = {
        {"opaque ground", {}, -far, far, palette::cream, false, false, true},
        {"a dim layer", {}, -far, far, palette::ink.WithAlpha(0.66f), false, false, false},
        {"a picture", dot, -far, far, palette::white, false, false, false},
        {"tested against models", {}, -far, far, palette::cream, true, false, false},
        {"cut by a clip", {}, -far, far, palette::cream, false, true, false},
        {"a board", {}, {-1, -1}, {1, 1}, palette::cream, false, false, false},
        {"reaching past one side only", {}, {-far.x, -far.y}, {0, far.y}, palette::cream, false, false, false},
    };
    for (const Case& shape : cases) {
        QuadBatch batch;
        batch.Begin(eye);
        batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);
        batch.style.depthTest = shape.depthTest;
        if (shape.clipped) batch.PushClip({-1, -1}, {1, 1});
        batch.AddSprite(shape.sprite, shape.min, shape.max, shape.color);
        batch.Reset();
        batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);
        // Six is where the ground's indices begin, right after the quad of the first dot.
        EXPECT_EQ(batch.CoverStart(), shape.hides ? std::optional<std::size_t>(6) : std::nullopt) << shape.shape;
        if (shape.hides) {
            EXPECT_TRUE(batch.DepthTestedFrom(6)) << "the sprite after it is tested against models";
        }
    }
}

TEST_F(RenderTest, DimsOverTheWholeViewThatTogetherHideNearlyAllOfItMakeAVeil) {
    const Camera& eye = Make("<Camera name='eye' pos='0 0 -5'/>").Get<Camera>("eye");
    const Sprite dot = Sprite::Find("Fx/dot");
    const Vec2 far(50);
    struct Dim {
        Color color;
        Vec2 half{50};
        bool depthTest = false;
        Sprite sprite;
    };
    const Color ink = palette::ink;
    // What counts is the share that still shows through, multiplied from dim to dim. One dim of
    // 0.66 leaves 0.34, which is too much; two leave 0.34 * 0.34, about 0.12, and make a veil. A
    // dim of 0.92 leaves 0.08 and is enough alone. The veil starts at the latest dim from which
    // the rest suffice: 0.66 then 0.92 begins at 1, but 0.92 then 0.66 at 0.
    const struct {
        const char* dims;
        std::vector<Dim> shapes;
        std::optional<int> veil;  // the dim it begins at
    } cases[] = {
        {"an advertisement's ground", {{ink.WithAlpha(0.92f)}}, 0},
        {"opaque ground", {{palette::cream}}, 0},
        {"a window's dim", {{ink.WithAlpha(0.66f)}}, {}},
        {"a light dim", {{ink.WithAlpha(0.5f)}}, {}},
        {"a window's dim over another's", {{ink.WithAlpha(0.66f)}, {ink.WithAlpha(0.66f)}}, 0},
        {"the ground over a window's dim", {{ink.WithAlpha(0.66f)}, {ink.WithAlpha(0.92f)}}, 1},
        {"a window's dim over the ground", {{ink.WithAlpha(0.92f)}, {ink.WithAlpha(0.66f)}}, 0},
        {"a board", {{ink.WithAlpha(0.92f), Vec2(1)}}, {}},
        {"tested against models", {{ink.WithAlpha(0.92f), far, true}}, {}},
        {"a picture", {{palette::white, far, false, dot}}, {}},
    };
    for (const auto& [dims, shapes, veil] : cases) {
        QuadBatch batch;
        batch.Begin(eye);
        std::vector<std::size_t> starts;
        for (const Dim& shape : shapes) {
            batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);
            starts.push_back(batch.Indices().size());
            batch.style.depthTest = shape.depthTest;
            batch.AddSprite(shape.sprite, -shape.half, shape.half, shape.color);
            batch.Reset();
        }
        const std::optional<std::size_t> expected =
            veil ? std::optional(starts[static_cast<std::size_t>(*veil)]) : std::nullopt;
        EXPECT_EQ(batch.VeilStart(), expected) << dims;
    }
}

TEST_F(RenderTest, OnlyWhatIsCertainlyOpaqueHidesTheShapesBeforeItInItsRectangle) {
    const Sprite dot = Sprite::Find("Fx/dot"), window = Sprite::Find("UI/window"), cover = Sprite::Find("UI/cover");
    const Camera& eye = Make("<Camera name='eye' pos='0 0 -5'/>").Get<Camera>("eye");
    // Shapes lie in the plane z = 0 and face the camera, so two opposite corners give their exact
    // rectangle in pixels.
    const auto onScreen = [&](Vec2 min, Vec2 max) {
        return Rect{Vec2(eye.WorldToScreen(Vec3(min, 0))), Vec2(eye.WorldToScreen(Vec3(max, 0)))};
    };
    // UI/window is cut 60 units from its left, top and right and 76 from its bottom, and is drawn 100 units a unit.
    const Rect middle = onScreen({-1.5f + 0.6f, -1.5f + 0.76f}, {1.5f - 0.6f, 1.5f - 0.6f});
    struct Case {
        const char* shape = "";
        Sprite sprite;
        Color color = palette::cream;
        float alpha = 1;
        bool additive = false, depthTest = false, clipped = false, turned = false, small = false;
        std::optional<Rect> hidden;
        std::size_t start = 6;  // after the dot
    };
    // The window goes out as quads of six indices, four of them before its middle, hence a start
    // of 6 + 4 * 6 = 30. Cases without a rectangle expect no occluder: an alpha of 0.99 already
    // lets something through, and a turned shape does not fill its pixel rectangle.
    const Case cases[] = {
        {.shape = "plain colour", .hidden = onScreen(Vec2(-1.5f), Vec2(1.5f))},
        {.shape = "the middle of a window", .sprite = window, .hidden = middle, .start = 6 + 4 * 6},
        {.shape = "cut by a clip", .clipped = true, .hidden = onScreen({-1, -1}, {1, 1})},
        {.shape = "a translucent colour", .color = palette::cream.WithAlpha(0.99f)},
        {.shape = "a fading group", .alpha = 0.99f},
        {.shape = "added light", .additive = true},
        {.shape = "tested against models", .depthTest = true},
        {.shape = "a soft picture", .sprite = dot},
        {.shape = "a window of glass", .sprite = cover},
        {.shape = "turned", .turned = true},
        {.shape = "small", .small = true},
    };
    for (const Case& shape : cases) {
        QuadBatch batch;
        batch.Begin(eye);
        batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);
        batch.style.alpha = shape.alpha;
        batch.style.additive = shape.additive;
        batch.style.depthTest = shape.depthTest;
        if (shape.clipped) batch.PushClip({-1, -1}, {1, 1});
        if (shape.turned) batch.SetTransform(Compose({0, 0, 0}, Quat::Euler({0, 0, 30}), Vec3(1)));
        const float half = shape.small ? 0.1f : 1.5f;
        // The last argument is the size of one picture unit in the world: a cut of 60 units
        // becomes 0.6.
        batch.AddSlicedSprite(shape.sprite, Vec2(-half), Vec2(half), shape.color, 0.01f);
        batch.Reset();
        batch.AddSprite(dot, {0, 0}, {1, 1}, palette::white);

        const std::vector<QuadBatch::Occluder>& found = batch.Occluders();
        ASSERT_EQ(found.size(), shape.hidden ? 1u : 0u) << shape.shape;
        if (!shape.hidden) continue;
        EXPECT_EQ(found[0].start, shape.start) << shape.shape;
        // Whole pixels, within the shape and at most one short of its edges.
        const Rect& pixels = found[0].pixels;
        EXPECT_EQ(glm::floor(pixels.min), pixels.min) << shape.shape;
        EXPECT_EQ(glm::floor(pixels.max), pixels.max) << shape.shape;
        // The sign makes within grow towards the inside at both edges. A lower edge at 410.3 has
        // to give 411, so within is 0.7; an upper edge at 809.6 has to give 809, so within is 0.6.
        for (const auto& [got, exact, inward] :
             {std::tuple(pixels.min, shape.hidden->min, 1.0f), std::tuple(pixels.max, shape.hidden->max, -1.0f)}) {
            for (const int axis : {0, 1}) {
                const float within = (got[axis] - exact[axis]) * inward;
                EXPECT_TRUE(within >= 0 && within < 1) << shape.shape << " " << got[axis] << " " << exact[axis];
            }
        }
    }

    // Shapes below that a camera above covers are left out; those reaching past its rectangle stay.
    QuadBatch below;
    const std::array covered{onScreen(Vec2(-1.5f), Vec2(1.5f))};
    below.Begin(eye, covered);
    // This dot lies inside the covered square and leaves no indices. The next one runs to x = 3,
    // past the square's edge at 1.5, and keeps its 6.
    below.AddSprite(dot, {-1, -1}, {1, 1}, palette::white);
    below.AddSprite(dot, {-1, -1}, {3, 1}, palette::white);
    EXPECT_EQ(below.Indices().size(), 6u);
}

TEST_F(RenderTest, NestedClipsCutPositionsAndTextureCoordinates) {
    QuadBatch batch;
    batch.Begin(Make("<Camera/>").Get<Camera>());
    batch.SetTransform(Compose({10, 0, 0}, {}, {-2, 2, 2}));
    batch.PushClip({0, 0}, {3, 9});
    batch.PushClip({1, 1}, {9, 2});
    batch.AddRect({0, 0}, {4, 4}, {0, 0}, {1, 1}, palette::white);
    batch.AddRect({5, 5}, {6, 6}, {0, 0}, {1, 1}, palette::white);

    ASSERT_EQ(batch.Vertices().size(), 4u);
    for (const QuadBatch::Vertex& vertex : batch.Vertices()) {
        // The clips together leave local x from 1 to 3 and y from 1 to 2. The transform maps x to
        // 10 - 2x and y to 2y, so the corners land at x = 8 and 4, y = 2 and 4. The picture spans
        // 4 local units, so u = x / 4 = (10 - position) / 8.
        EXPECT_NEAR(std::abs(vertex.position.x - 6), 2, 1e-4f);
        EXPECT_NEAR(std::abs(vertex.position.y - 3), 1, 1e-4f);
        EXPECT_NEAR(vertex.uv.x, (10 - vertex.position.x) / 8, 1e-4f);
    }
}

TEST_F(RenderTest, APictureOutOfTheClipIsMadeAsideAndIsReadyWhenItComesIntoView) {
    Camera& camera = Make("<Camera/>").Get<Camera>();
    for (const bool sliced : {false, true}) {
        const Sprite sprite = Sprite::Find(sliced ? "UI/panel" : "Fx/star");
        ASSERT_EQ(sprite.Slice().Any(), sliced);
        QuadBatch batch;
        const auto drawAt = [&](float x) {
            batch.Begin(camera);
            batch.PushClip({0, 0}, {10, 10});
            batch.AddSlicedSprite(sprite, {x, 0}, {x + 4, 4}, palette::white);
        };
        // Wholly outside, it leaves nothing and the frame lacks nothing.
        EXPECT_FALSE(Sprite::RasteriseAhead([&] { drawAt(20); })) << sliced;
        EXPECT_TRUE(batch.Vertices().empty());
        // Partly inside, it is drawn, with the picture made aside meanwhile or, when that has not begun, made now.
        if (Sprite::RasteriseAhead([&] { drawAt(8); })) drawAt(8);
        EXPECT_FALSE(batch.Vertices().empty());
        ASSERT_FALSE(batch.Runs().empty());
        EXPECT_NE(batch.Runs()[0].textures[0], nullptr);
    }
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(RenderTest, PicturesWantedWhileTheyAreMadeAsideAreEachMadeOnce) {
    constexpr std::string_view folder = "Atlas/";
    std::vector<Sprite> sprites;
    for (const std::string& path : Assets::List("Atlas/UI", ".svg")) {
        sprites.push_back(Sprite::Find(path.substr(folder.size())));
        if (sprites.size() == 40) break;
    }
    ASSERT_EQ(sprites.size(), 40u);
    // Some are taken before the thread aside begins them, one while it works on it, some after.
    for (const Sprite& sprite : sprites) sprite.RasteriseSoon(1);
    for (const Sprite& sprite : sprites) {
        const Sprite::Region region = sprite.Rasterised(1);
        ASSERT_NE(region.texture, nullptr) << sprite.Name();
        const Sprite::Region again = sprite.Rasterised(1);
        EXPECT_EQ(again.texture, region.texture);
        EXPECT_EQ(again.uvMin, region.uvMin);
    }
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(RenderTest, SpritesCompareByIdentityAndAMissingOneIsReportedOnce) {
    EXPECT_EQ(Sprite::Find("Fx/dot"), Sprite::Find("Fx/dot"));
    EXPECT_NE(Sprite::Find("Fx/dot"), Sprite::Find("Fx/star"));
    EXPECT_FALSE(Sprite::Find("Fx/nothing"));
    // Asked a second time on purpose: the log must still hold one line.
    EXPECT_FALSE(Sprite::Find("Fx/nothing"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Fx/nothing")));
}

TEST_F(RenderTest, AFrameLearnsWhichPicturesItLacksAndGetsThemAllAtOnce) {
    const Sprite dot = Sprite::Find("Fx/dot"), star = Sprite::Find("Fx/star"), ring = Sprite::Find("Fx/ring");
    std::vector<Sprite::Region> regions;
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        regions = {dot.Rasterised(1), star.Rasterised(4), dot.Rasterised(1), ring.Rasterised(0.5f)};
    };
    // The pass runs the drawing once with empty regions, and the missing pictures are made
    // afterwards. The second pass then lacks nothing, which makes two draws in all.
    ASSERT_TRUE(Sprite::RasteriseAhead(draw));
    for (const Sprite::Region& region : regions) EXPECT_EQ(region.texture, nullptr);

    ASSERT_FALSE(Sprite::RasteriseAhead(draw));
    EXPECT_EQ(draws, 2);
    for (const Sprite::Region& region : regions) EXPECT_NE(region.texture, nullptr);
    EXPECT_EQ(regions[0].uvMin, regions[2].uvMin);
    // Each picture went to its own sprite, at the size that it was asked for.
    const auto pixelsPerUnit = [&](int i, Sprite sprite) {
        return std::abs(regions[i].uvMax.x - regions[i].uvMin.x) / sprite.Size().x;
    };
    EXPECT_FLOAT_EQ(pixelsPerUnit(1, star), 4 * pixelsPerUnit(0, dot));
    EXPECT_FLOAT_EQ(pixelsPerUnit(3, ring), pixelsPerUnit(0, dot) / 2);
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(RenderTest, EveryShippedSpriteLoads) {
    constexpr std::string_view folder = "Atlas/";
    const std::vector<std::string> paths = Assets::List("Atlas", ".svg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Sprite::Find(path.substr(folder.size()))) << path;
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(RenderTest, ParticlesPlayOutThenHideAndReplayWhenShown) {
    // The first system has no name and sits on the node itself, the tail on a child. The burst
    // dies at 0.2 s, while the tail emits until 0.5 s and its last particles live until about 1 s.
    // The checks fall at 0.1, 0.7 and 1.2 s.
    Node& fx = Make(R"(<ParticleSystem burst="5" life="0.2" hideWhenDone="true"/>
                       <ParticleSystem name="tail" rate="20" duration="0.5" life="0.5"/>)");
    Play(0.1f);
    EXPECT_EQ(fx.Get<ParticleSystem>().ParticleCount(), 5);
    Play(0.6f);
    EXPECT_TRUE(fx.ActiveSelf()) << "the tail is still alive";
    Play(0.5f);
    EXPECT_FALSE(fx.ActiveSelf());

    fx.SetActive(true);
    Play(0.1f);
    EXPECT_EQ(fx.Get<ParticleSystem>().ParticleCount(), 5);
}

TEST_F(RenderTest, ATrailGrowsWhileMovingAndFadesAtRest) {
    Node& runner = Make("<Trail time='0.5'/>");
    for (int frame = 0; frame < 10; ++frame) {
        // Moving every frame leaves a point each time. Ten frames take 0.17 s, well within the
        // trail's 0.5 s, so none has faded before the count.
        runner.SetPosition({frame, 0, 0});
        Scene::Step(1.0f / 60);
    }
    EXPECT_EQ(runner.Get<Trail>().PointCount(), 10);
    Play(0.6f);
    EXPECT_LE(runner.Get<Trail>().PointCount(), 1);
}

}  // namespace
}  // namespace engine
