#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using AnimalsTest = GameTest;

constexpr int henCount = 32, cowCount = 30, sheepCount = 20, goldenHenCount = 5;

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
            EXPECT_TRUE(product->Get<RigidBody>().isKinematic) << product->Path();
        }
    }
}

TEST_F(AnimalsTest, ParametersLeadToTheirAnimationsAndBack) {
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

}  // namespace
