/*
 * Drives the scene through small XML trees and checks hooks, handles, layout, templates, routines,
 * tweens, animators, physics and steering. A component that writes its hooks into one shared
 * string shows their order across nodes, and tests take that string to compare it. The fixture
 * collects logged lines in the same way and fails a test that leaves one behind. Nothing moves
 * between calls to Frame or Run, which advance the scene in sixtieths of a second.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/steering_agent.h"
#include "engine/scene/components.h"
#include "engine/scene/registry.h"

namespace engine {

/// Writes down the hooks that reach it.
class Probe : public Component {
public:
    // Shared by all probes, so that hooks of different nodes line up in the order in which they
    // ran.
    static inline std::string heard;

    void Load(const Element& element) override { element.Read("failing", failing); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // A failing probe uses an empty handle, which throws, so a real exception leaves the hook.
    void OnFrame() override { failing ? Handle<Node>()->SetActive(false) : Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& other) override { Note("meets-" + other.node().name); }
    bool OnAnimationEvent(std::string_view name, std::string_view) override { return Note(std::string(name)), true; }

private:
    void Note(const std::string& hook) const { heard += node().name + ":" + hook + " "; }

    bool failing = false;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSceneComponents();
        Registry::Add<Probe>();
        Log::SetSink([this](LogLevel, std::string_view line) { errors.emplace_back(line); });
    }
    // A test that provokes errors has to fetch them with TakeErrors before it ends. The sink
    // captures this fixture and must not outlive it.
    void TearDown() override {
        EXPECT_THAT(errors, ElementsAre());
        Log::SetSink({});
    }

    static Node& Make(std::string_view xml) { return Scene::Instantiate(*Templates::Parse(xml)); }
    static std::string Heard() { return std::exchange(Probe::heard, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    static void Run(float seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
    }
    static void Frame() { Scene::Step(1 / 60.f); }

    std::vector<std::string> errors;
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, expected) < 0.02f;
}

TEST_F(SceneTest, HooksRunInOrderAndHandlesDieAtTheEndOfTheFrame) {
    const Handle<Node> top = Make(R"(<Probe name="a"><Probe name="b"/><Probe name="c" active="false"/></Probe>)");
    // Creation reaches the inactive c too, enabling does not, and both go from children to parent.
    // Starting waits for the first frame, where the frame hooks then run parent first.
    EXPECT_EQ(Heard(), "b:create c:create a:create b:enable a:enable ");
    Frame();
    EXPECT_EQ(Heard(), "b:start a:start a:frame b:frame ");
    top->At("c").SetActive(true);
    top->At("c").SetAsFirstSibling();
    Frame();
    EXPECT_EQ(Heard(), "c:enable c:start a:frame c:frame b:frame ");

    const Handle<Probe> child = top->Get<Probe>("b");
    top->Destroy();
    // Destroying is put off to the end of the next frame, so the handle still holds here.
    EXPECT_TRUE(child);
    Frame();
    EXPECT_EQ(Heard(), "a:disable c:disable b:disable a:destroy c:destroy b:destroy ");
    EXPECT_FALSE(top || child);
    EXPECT_THROW(child->node(), std::logic_error);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Make(R"(<Node name="top"><Probe name="a" failing="true"/><Probe name="b"/></Node>)");
    Frame();
    EXPECT_THAT(Heard(), HasSubstr("b:frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre("An empty handle of engine::Node was used (in engine::Probe on top/a)"));
}

TEST_F(SceneTest, AnchorsFollowTheParentAndReparentingKeepsEitherPose) {
    Node& top = Make(R"(<Node size="200 100" pos="0 0 5" scale="2">
        <Node name="bar" anchor="top-stretch" pivot="top" size="0 20" margin="10 0 30 0"/></Node>)");
    Node& bar = top.At("bar");
    // The bar stretches across its parent less 10 on the left and 30 on the right: from -90 to 70,
    // middle -10, times the scale of 2 is -20. Its top sits at 50 * 2 = 100. At a width of 400 the
    // middle stays at -10, and the bar is 360 wide.
    EXPECT_THAT(bar.Position(), IsNear(Vec3(-20, 100, 5)));
    top.SetSize({400, 200});
    EXPECT_EQ(bar.Size(), Vec2(360, 20));
    EXPECT_THAT(bar.Position(), IsNear(Vec3(-20, 200, 5)));

    Node& other = Make(R"(<Node pos="1 2 3" rot="0 90 0"/>)");
    bar.SetParent(other, Keep::World);
    EXPECT_THAT(bar.Position(), IsNear(Vec3(-20, 200, 5)));
    // The new parent is turned by 90 and not scaled, so keeping the world pose takes a local turn
    // of -90, that is 270, and the full scale of 2.
    EXPECT_THAT(bar.LocalEuler(), IsNear(Vec3(0, 270, 0)));
    EXPECT_THAT(bar.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THROW(other.SetParent(bar), std::logic_error);
}

TEST_F(SceneTest, TemplatesExpandAndClone) {
    Node& top = Make(R"(<Template>
        <Define name="post"><Param name="n"/><Param name="tall" default="${n > 1 and n % 2 == 1}"/>
          <Node name="post${pad(n, 2)}" pos="${(n + 1) * 2} 0"><Node name="cap" if="tall"><Slot/></Node></Node>
        </Define>
        <Node><Repeat count="2" from="2"><Include template="#post" n="${i}" tag="${pick(i, 'x', 'y')}"/></Repeat>
          <Include template="#post" n="5"><Node name="flag"/><Set path="cap" scale="3"><Probe/></Set></Include>
          <If test="''"><Node name="no"/></If><Else><Node name="${'' ? '' * 2 : 'yes'}"/></Else>
        </Node></Template>)");
    top.At("post03").name = "renamed";
    Node& copy = Scene::Clone(top, Scene::Root());
    std::string names;
    for (const auto& node : copy.Descendants()) names += node->name + node->tag + " ";
    // The loop gives n = 2 and 3. Two is even, so post02 has no cap; three is odd and above one,
    // so it has. The tags x and y follow their names directly. The new name shows that the clone
    // copies the live tree and not its template.
    EXPECT_EQ(names, "post02x renamedy cap post05 cap flag yes ");
    EXPECT_EQ(copy.At("post05").LocalPosition().x, 12);
    EXPECT_EQ(copy.Get<Probe>("post05/cap").node().LocalScale(), Vec3(3));
}

TEST_F(SceneTest, TemplateMistakesNameTheirLineAndSpareTheRest) {
    Node& top = Make(
        "<Node>\n<Node pos='${nope}'/>\n<Include template='none'/>\n<Nope/>\n"
        "<Node name='ok' pos='x' colour='red'/></Node>");
    EXPECT_TRUE(top.Find("ok"));
    EXPECT_FALSE(Templates::Parse("<Node>\n<Open></Node>"));
    // The fifth line of text holds two mistakes and gives two reports. The last entry comes from
    // the second, badly nested text.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("text:2: <Node>: unknown name"), HasSubstr("text:3:"), HasSubstr("text:4:"),
                            HasSubstr("text:5: <Node>: bad value"), HasSubstr("\"colour\""), HasSubstr("text:2:")));
}

TEST_F(SceneTest, RoutinesNestStopThemselvesAndEndWhenHidden) {
    Probe& probe = Make("<Probe/>").Get<Probe>();
    std::string steps;
    bool go = false;
    RoutineHandle handle;
    // The mark is taken by value because a coroutine keeps its own copy of a parameter across
    // waits. The long text lives on the heap, so a copy lost or freed early would show.
    const auto inner = [&](std::string mark) -> Routine {
        steps += mark;
        co_await Seconds(0.5f);
    };
    handle = probe.StartRoutine([&]() -> Routine {
        co_await inner("a text too long to be stored in place ");
        co_await Tween::Scale(probe.node(), 2, 0.5f);
        co_await Until([&] { return go; });
        // Stopping itself does not cut the routine off at once: it runs on to its next wait and is
        // not resumed from there.
        handle.Stop();
        steps = "stopped";
        co_await NextFrame();
        steps = "ran on";
    });
    EXPECT_FALSE(steps.empty());
    Run(2);
    EXPECT_TRUE(handle.Running());
    go = true;
    Run(1);
    EXPECT_EQ(steps, "stopped");

    handle = probe.StartRoutine(inner(""));
    probe.SetActive(false);
    probe.SetActive(true);
    EXPECT_FALSE(handle.Running());
}

TEST_F(SceneTest, AFailureInANestedRoutineEndsItsCallerAndIsLogged) {
    const auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    Routines::Start(Owner::Forever(), [&]() -> Routine {
        co_await inner();
        ADD_FAILURE();
    });
    Frame();
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(SceneTest, TweensRunHiddenCompleteOnceAndEndWithTheirNode) {
    Node& node = Make(R"(<Node active="false" rot="0 350 0"/>)");
    int completions = 0;
    const auto count = [&] { ++completions; };
    const Tween move = Tween::MoveAlong(node, {{3, 0, 0}, {3, 1, 0}}, 1).SetEase(Ease::Linear).OnComplete(node, count);
    Tween::LocalRotate(node, {0, 30, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // The path is 3 + 1 units long, so half the time covers 2. Turning from 350 to 30 takes the
    // short way of 40 degrees, and half of that ends at 10.
    EXPECT_THAT(node.Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(node.LocalEuler(), IsNear(Vec3(0, 10, 0)));
    move.Complete();
    move.Complete();
    EXPECT_THAT(node.Position(), IsNear(Vec3(3, 1, 0)));

    Tween::Scale(node, 2, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete(node, count);
    Tween::Scale(node, 5, 0.1f).OnComplete(node, count).Kill();
    Run(1);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    Tween::Move(node, {}, 0.1f).OnComplete(Owner::Forever(), count);
    node.Destroy();
    Run(1);
    // One completion is from the move, however often it is completed, and one from the yoyo. The
    // killed tween and the one whose node was destroyed add none.
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneTest, AnimatorsFollowParametersAndForgetThemWhenHidden) {
    Node& top = Make(R"(<Probe name="hen"><Node name="body" pos="0 1 0"/><Animator>
        <Animation name="idle"/>
        <Animation name="run" loop="true"><Track path="body" field="pos" keys="0: 0 0 0; 2: 4 0 0" ease="Linear"/></Animation>
        <Animation name="lay" next="idle"><Event time="0.2" name="egg"/></Animation>
        <Transition to="lay" trigger="Birth"/><Transition from="idle" to="run" when="Run"/></Animator></Probe>)");
    Animator& animator = top.Get<Animator>();
    animator.SetBool("Run", true);
    Run(2.5f);
    // After 2.5 s the 2 s loop is 0.5 s into its second round, a quarter of the way to 4. The keys
    // are added to the rest position, which keeps y at 1.
    EXPECT_THAT(top.At("body").Position(), IsNear(Vec3(1, 1, 0)));
    animator.SetTrigger("Birth");
    Run(0.5f);
    const std::string heard = Heard();
    EXPECT_THAT(heard, HasSubstr("hen:egg"));
    EXPECT_EQ(heard.find("hen:egg"), heard.rfind("hen:egg"));
    EXPECT_EQ(animator.CurrentClip(), "run");

    top.SetActive(false);
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_THAT(top.At("body").Position(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(SceneTest, ABodyRidesDownAStepIntoATriggerThatReportsItOnce) {
    Node& top = Make(R"(<Node>
        <Collider name="high" pos="0 0.1 3" box="1 1 2"/><Collider name="low" pos="0 -0.5 0" box="1 1 8"/>
        <Collider name="bin" pos="0 0.2 -2" trigger="true"><Probe/></Collider>
        <Collider name="egg" pos="0 1.5 3.9" box="0.4" round="true"><RigidBody kinematic="false"/></Collider></Node>)");
    top.Get<RigidBody>("egg").velocity.z = -1.75f;
    Run(4);
    // The egg keeps its speed: 3.9 - 1.75 * 4 = -3.1. It ends on the low block, whose top is at 0,
    // with its radius of 0.2 above it.
    EXPECT_THAT(top.At("egg").Position(), IsNear(Vec3(0, 0.2f, -3.1f)));
    const std::string heard = Heard();
    EXPECT_THAT(heard, HasSubstr("meets-egg"));
    EXPECT_EQ(heard.find("meets-egg"), heard.rfind("meets-egg"));
}

TEST_F(SceneTest, RaysHitTheNearestRunningColliderOfTheirLayers) {
    Node& top = Make(R"(<Node layer="Ray"><Collider name="far" pos="0 0 9" rot="0 90 0" box="4 1 1"/>
        <Collider name="near" pos="0 0 4" round="true" scale="2"/><Collider pos="0 0 1" layer="Default"/></Node>)");
    const auto cast = [](Vec3 origin) { return Physics::Raycast({origin, {0, 0, 1}}, 50, Layers::Mask("Ray")); };
    // The near ball has radius 1 around z = 4, so it is hit at 3. At 0.9, 0.9 the ray is 1.27 from
    // its axis and misses, though it would hit a box of that size. The far box, turned by 90,
    // reaches from 7 to 11.
    EXPECT_THAT(cast({}).value().point, IsNear(Vec3(0, 0, 3)));
    EXPECT_FALSE(cast({0.9f, 0.9f, 0}));
    top.Get<Collider>("near").SetEnabled(false);
    EXPECT_THAT(cast({}).value().point, IsNear(Vec3(0, 0, 7)));
}

TEST_F(SceneTest, AnAgentWalksItsRouteAndFacesTheWay) {
    auto& agent = Make(R"(<SteeringAgent speed="2"/>)").Get<SteeringAgent>();
    agent.SetRoute({{0, 0, 2}, {-2, 0, 2}});
    // The route is 4 units long and takes 2 s at this speed; the rest is slack for arriving.
    Run(2.2f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_THAT(agent.node().Position(), IsNear(Vec3(-2, 0, 2)));
    EXPECT_THAT(agent.node().Forward(), IsNear(Vec3(-1, 0, 0)));
}

}  // namespace
}  // namespace engine
