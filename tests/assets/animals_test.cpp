/*
 * Checks the animal and product prefabs against what the scenes need: their nodes, the products'
 * physics state, the animations that parameters lead to, and hens' eyes that stay visible. The
 * eyes are tested in two ways. One casts rays from points on the eyes to the camera, past the
 * hen's own triangles, pose by pose; the other counts dark pixels in drawn frames of the running
 * game. Series supplies the numbered prefabs, and Play runs the commands that wait, start the game
 * and take pictures.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene.h"
#include "framework/model_image/zt_model_image.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using AnimalsTest = GameTest;

// Prefabs are numbered from 1 to these counts without a gap. A new animal goes unchecked until its
// count is raised.
constexpr int henCount = 32, cowCount = 30, sheepCount = 20, goldenHenCount = 5;

// Series("Cow/Cow_", 3) loads Prefab/Cow/Cow_1 to Prefab/Cow/Cow_3. The golden hens' prefix ends
// in 0, which gives ChickenGold_01 and so fits single-digit ids.
std::vector<Handle<Node>> Series(std::string_view prefix, int count) {
    std::vector<Handle<Node>> copies;
    for (int id = 1; id <= count; ++id) copies.push_back(Scene::Instantiate(fmt::format("Prefab/{}{}", prefix, id)));
    return copies;
}

TEST_F(AnimalsTest, EveryAnimalHasTheNodesThatTheScenesReachFor) {
    for (const auto& hens : {Series("Chicken/Chicken_", henCount), Series("Chicken/ChickenGold_0", goldenHenCount)}) {
        for (const Handle<Node>& hen : hens) {
            EXPECT_GT(hen->Child(0).Child(0).Get<Animator>().ClipLength("chicken_idle"), 0) << hen->Path();
            EXPECT_TRUE(hen->Child(0).Find("shadow/shadowSprite")) << hen->Path();
        }
    }

    auto cows = Series("Cow/Cow_", cowCount);
    cows.push_back(Scene::Instantiate("Prefab/Cowboy/Cow_Golden"));
    for (const Handle<Node>& cow : cows) {
        const Node& model = cow->Child(0);
        EXPECT_TRUE(model.Child(0).Peek<Animator>() && model.Find("char") && model.Find("shadow/shadowSprite"))
            << cow->Path();
        EXPECT_GT(model.At("Tpose_Cow/eyes").Position().x, 0) << cow->Path();
    }

    for (const Handle<Node>& sheep : Series("Sheep/Sheep_", sheepCount)) {
        const Node& model = sheep->Child(0);
        EXPECT_TRUE(model.Child(0).Child(0).Peek<Animator>()) << sheep->Path();
        EXPECT_TRUE(model.TryGet<Animator>("charSheep/CharactersReduceFace")) << sheep->Path();
        // A part counts as wool if the word appears anywhere in its node's path, so a parent named
        // wool is enough for the models under it.
        const auto isWool = [](const Handle<Model>& part) {
            return part->node().Path().find("wool") != std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(sheep->FindAllBelow<Model>(), isWool), 6) << sheep->Path();
    }
}

TEST_F(AnimalsTest, EveryProductHasAMeshAndRestsUntilItIsPushed) {
    const std::vector<Handle<Node>> randomEgg{Scene::Instantiate("Prefab/Product/RandomEgg")};
    EXPECT_EQ(randomEgg[0]->tag, "Product");
    for (const auto& products : {Series("Product/Egg_", henCount), Series("Product/Milk_", cowCount),
                                 Series("Product/Wool_", sheepCount), randomEgg}) {
        for (const Handle<Node>& product : products) {
            EXPECT_TRUE(product->Child(0).Child(0).Peek<Model>() && product->Peek<Collider>()) << product->Path();
            // A kinematic body is not moved by gravity or collisions, so the product lies still
            // while this is set.
            EXPECT_TRUE(product->Get<RigidBody>().isKinematic) << product->Path();
        }
    }
}

TEST_F(AnimalsTest, ParametersLeadToTheirAnimationsAndBack) {
    // One parameter change, and the clip that must be playing that many seconds later. The
    // reference has no default, so a step has to name its animator.
    struct Step {
        Animator& animator;
        const char* parameter = nullptr;
        float value = 0;
        const char* clip = nullptr;
        float seconds = 0.1f;
    };
    Animator& hen = *Scene::Instantiate("Prefab/Chicken/Chicken_1")->FindBelow<Animator>();
    Animator& cow = *Scene::Instantiate("Prefab/Cow/Cow_1")->FindBelow<Animator>();
    Node& pen = *Scene::Instantiate("Prefab/Sheep/Sheep_1");
    Animator& sheep = *pen.FindBelow<Animator>();
    Animator& shearer = pen.Get<Animator>("model/charSheep/CharactersReduceFace");

    // Order matters, since steps on one animator build on each other. The cow's Run stays 1 while
    // Catch goes through 1, 2 and 0, so letting go brings back run, and setting Run to 0 then
    // brings idle.
    const Step steps[] = {
        {hen, "Eating", 1, "eating"},      {hen, "Birth", 1, "birth"},     {hen, "Jump", 1, "jump"},
        {hen, "Touch", 1, "eating", 1},    {hen, "Walk", 1, "walk"},       {hen, "Run", 1, "run"},
        {hen, "Catch", 1, "caught"},       {hen, "Catch", 0, "run"},       {cow, "Run", 1, "run"},
        {cow, "Catch", 1, "dragged"},      {cow, "Catch", 2, "bucking"},   {cow, "Catch", 0, "run"},
        {cow, "Run", 0, "idle"},           {sheep, "Eating", 1, "eating"}, {sheep, "Birth", 1, "birth"},
        {sheep, "Walk", 1, "walk", 2},     {sheep, "IsIdle", 1, "eating"}, {shearer, "Cutting", 1, "cutting"},
        {shearer, "Cutting", 0, "waving"},
    };
    for (const Step& step : steps) {
        step.animator.SetFloat(step.parameter, step.value);
        Play(fmt::format("wait {}", step.seconds));
        EXPECT_EQ(step.animator.CurrentClip(), step.clip) << step.parameter << " = " << step.value;
    }
}

// Where a hen is seen from: the stand it is turned on, and the camera.
struct Viewpoint {
    const char* name;
    // The lean belongs to the outer node and the turn to the node inside it, so the hen is turned
    // first and then leans with the whole stand.
    Vec3 position, lean, turn;
    float scale;
    Vec3 camera;
};

// The factory's camera stands about 23 away, to the right of the hen, and sees it from 57 degrees above when its
// line is in the middle of the screen, and from 40 when it is at the top.
Vec3 LineCamera(float elevation) {
    // An elevation of 57 gives about y 19.3 and z -12.5, one of 40 about y 14.8 and z -17.6: the
    // camera sinks and moves back while its reach stays 23.
    constexpr float distance = 23;
    return {2.35f, distance * std::sin(Radians(elevation)), -distance * std::cos(Radians(elevation))};
}

// Tells whether a ray meets a triangle, by the Möller-Trumbore method: u and v place the hit
// within the triangle, and the last term is its distance along the ray. Triangles facing away
// count too, as the sign of det is not tested.
bool Hits(const std::array<Vec3, 3>& triangle, Vec3 origin, Vec3 direction) {
    const Vec3 ab = triangle[1] - triangle[0], ac = triangle[2] - triangle[0];
    const Vec3 p = glm::cross(direction, ac);
    const float det = glm::dot(ab, p);
    // A determinant near 0 means that the ray runs along the triangle's plane, and dividing by it
    // would give useless numbers.
    if (std::abs(det) < 1e-7f) return false;
    const Vec3 s = origin - triangle[0];
    const float u = glm::dot(s, p) / det;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(direction, q) / det;
    // The small minimum distance keeps a triangle that touches the starting point from counting as
    // cover. A u of 0.5 and a v of 0.6 sum to 1.1, which lies beyond the edge opposite the first
    // corner.
    return u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, q) / det > 1e-3f;
}

// How many of five points spread over each eye the camera sees past the rest of the hen. The points stay where the
// open eyes are, so that a blink hides nothing.
std::array<int, 2> EyePointsSeen(const Node& hen, Vec3 camera) {
    const Model& eyes = hen.Get<Model>("body/head/eyes");
    std::vector<std::array<Vec3, 3>> cover;
    for (const Handle<Model>& model : hen.FindAllBelow<Model>()) {
        // The eyes must not hide themselves, and a model without a mesh covers nothing.
        if (model == &eyes || !model->GetMesh()) continue;
        const Mat4& world = model->node().WorldMatrix();
        for (const Mesh::Chunk& chunk : model->GetMesh()->chunks) {
            if (chunk.translucent) continue;
            const auto at = [&](std::size_t i) {
                return Vec3(world * Vec4(chunk.vertices[chunk.indices[i]].position, 1));
            };
            for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3)
                cover.push_back({at(i), at(i + 1), at(i + 2)});
        }
    }
    const Node& head = *eyes.node().Parent();
    const Vec3 rest = eyes.node().LocalPosition();
    std::array<int, 2> seen{};
    for (int side = 0; side < 2; ++side) {
        std::vector<Vec3> shape;
        for (const Mesh::Chunk& chunk : eyes.GetMesh()->chunks) {
            for (const Mesh::Vertex& vertex : chunk.vertices) {
                // The mesh holds both eyes, split by the sign of x: above 0 goes to side 1, the
                // rest, 0 included, to side 0.
                if ((vertex.position.x > 0) == (side == 1)) shape.push_back(vertex.position);
            }
        }
        Vec3 middle{0};
        for (const Vec3& point : shape) middle += point / static_cast<float>(shape.size());
        float radius = 0;
        for (const Vec3& point : shape) radius = std::max(radius, glm::distance(point, middle));
        const Vec3 out = glm::normalize(middle + rest);  // from the middle of the head
        // The extra points lie half a radius from the middle, at right angles to the outward
        // direction: with a radius of 0.04 they sit 0.02 to either side, above and below.
        const Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), out)) * radius / 2.f;
        const Vec3 up = glm::normalize(glm::cross(out, across)) * radius / 2.f;
        for (const Vec3& local : {middle, middle + across, middle - across, middle + up, middle - up}) {
            const Vec3 point = head.LocalToWorld(rest + local);
            const Vec3 direction = glm::normalize(camera - point);
            // The result adds 1 for a point with a free line to the camera, so an eye in full view
            // scores 5.
            seen[side] +=
                std::ranges::none_of(cover, [&](const auto& triangle) { return Hits(triangle, point, direction); });
        }
    }
    return seen;
}

TEST_F(AnimalsTest, EveryHenShowsBothEyesOnItsLineAndOnItsCardInEveryFrame) {
    const auto& card =
        Scene::Instantiate("kit/animal_models")->Get<Zentra::ZTModelImage>("ModelImage_Chicken").GetSettings();
    const Viewpoint views[] = {
        {"line", Vec3(0), Vec3(12, 0, 0), Vec3(0, 155, 0), 1, LineCamera(57)},
        {"line at the top", Vec3(0), Vec3(12, 0, 0), Vec3(0, 155, 0), 1, LineCamera(40)},
        {"card", Vec3(0, card.TargetOffset.y, 0), Vec3(0), card.TargetRotation, card.TargetScale.x,
         Vec3(0, 0, card.CameraDistance)},
    };
    // These wear glasses, shades or a patch on purpose.
    const std::vector<std::string> eyewear{"Chicken_7", "Chicken_11", "Chicken_16", "Chicken_17"};
    constexpr float frameRate = 60;

    std::vector<std::string> hens;
    for (int id = 1; id <= henCount; ++id) hens.push_back(fmt::format("Chicken_{}", id));
    for (int id = 1; id <= goldenHenCount; ++id) hens.push_back(fmt::format("ChickenGold_0{}", id));
    for (const std::string& name : hens) {
        if (std::ranges::find(eyewear, name) != eyewear.end()) continue;
        for (const Viewpoint& view : views) {
            Node& stand = Scene::Create("stand");
            stand.SetLocalPosition(view.position);
            stand.SetLocalEuler(view.lean);
            Node& turned = stand.AddChild("turned");
            turned.SetLocalEuler(view.turn);
            turned.SetLocalScale(view.scale);
            Animator& animator = *Scene::Instantiate("Prefab/Chicken/" + name, turned)->FindBelow<Animator>();
            // With speed 0 the animator does not run on by itself, and Play alone decides the
            // pose.
            animator.speed = 0;
            for (const char* clip : {"chicken_idle", "eating", "birth", "touch"}) {
                // A clip of 1.5 s gives 90 frames, played at 0/90 to 89/90 of its length.
                const int frames = static_cast<int>(animator.ClipLength(clip) * frameRate);
                for (int frame = 0; frame < frames; ++frame) {
                    animator.Play(clip, static_cast<float>(frame) / static_cast<float>(frames));
                    const auto seen = EyePointsSeen(animator.node(), view.camera);
                    EXPECT_EQ(seen, (std::array{5, 5})) << name << " on its " << view.name << ", " << clip << " at "
                                                        << static_cast<float>(frame) / frameRate << " s";
                    if (seen != std::array{5, 5}) break;
                }
            }
            stand.Destroy();
        }
    }
}

// Drawn as a player sees it: a hen's eyes are seen whole, not under a brim, however far she bends to peck at her nest.
TEST_F(AnimalsTest, AHenPeckingOnItsLineStillShowsItsEyes) {
    Play("set 1_Floor_1 int 5\nset 1_Floor_2 int 3\nset 1_Floor_3 int 1\nstart\nwait 1");
    const Camera& camera = Find("Main Camera").Get<Camera>();
    // Each run has a picture of its own, so that two test runs at once never read each other's half-written frame.
    const std::string picture =
        (std::filesystem::temp_directory_path() / ("yolkmere_peck_" + std::to_string(getpid()) + ".png")).string();
    // The dark of the eyes, counted in a box round them, in one drawn frame.
    const auto darkPixels = [&](const Node& eyes) {
        Play("shot " + picture);
        SDL_Surface* shot = IMG_Load(picture.c_str());
        // A picture that cannot be read fails the test and counts as 0 dark pixels, which is below
        // both limits checked further down.
        if (shot == nullptr) {
            ADD_FAILURE() << "the frame could not be read back: " << IMG_GetError();
            return 0;
        }
        // Fixes the byte order as red, green, blue, alpha, which the pixel indices below rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        // The box starts inside out, so the first vertex sets both corners and later ones widen
        // it.
        Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Mesh::Chunk& chunk : eyes.Get<Model>().GetMesh()->chunks) {
            for (const Mesh::Vertex& vertex : chunk.vertices) {
                const Vec2 point(camera.WorldToScreen(eyes.LocalToWorld(vertex.position)));
                box = {glm::min(box.min, point), glm::max(box.max, point)};
            }
        }
        int dark = 0;
        const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(rgba->h, static_cast<int>(box.max.y));
             ++y) {
            for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(rgba->w, static_cast<int>(box.max.x));
                 ++x) {
                // The picture's rows run from the top: with h 100, y 0 reads row 99 and y 99 reads
                // row 0. The pitch is the length of a row in bytes, which may exceed 4 * w.
                const std::uint8_t* pixel = pixels + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->pitch +
                                            static_cast<std::ptrdiff_t>(x) * 4;  // screen y is up
                if (pixel[0] < 80 && pixel[1] < 60 && pixel[2] < 70) ++dark;
            }
        }
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(shot);
        return dark;
    };
    for (const char* hen : {"Chicken/Chicken_2(Clone)", "Chicken/Chicken_3(Clone)"}) {
        Animator& animator = *Find(hen).FindBelow<Animator>();
        // The running game must not move her on between setting a pose and taking its picture.
        animator.speed = 0;
        const Node& eyes = animator.node().At("body/head/eyes");
        // Looking up between two blinks, before she bends.
        animator.Play("eating", 0.7f / animator.ClipLength("eating"));
        const int open = darkPixels(eyes);
        ASSERT_GT(open, 20) << hen;
        // The three pecks, each at its deepest and on its way.
        for (const float time : {1.1f, 1.15f, 1.2f, 1.4f, 1.45f, 1.5f, 1.67f, 1.72f, 1.8f}) {
            animator.Play("eating", time / animator.ClipLength("eating"));
            // At least seven tenths of the dark must remain: from 100 open pixels, 70. Integer
            // division rounds down, so 25 asks for 17.
            EXPECT_GE(darkPixels(eyes), open * 7 / 10) << hen << " at " << time << " s";
        }
    }
    std::filesystem::remove(picture);
}

}  // namespace
