/*
 * Exercises the framework's helpers: saved values and their cloud copy, weighted picks,
 * conversions, button listeners, and the pools of nodes and model templates. Saved values share
 * the static LocalSave store, so a test can write raw text under a key and look at how a typed
 * value reads it, or the other way round. The pool tests hold handles to nodes and check after
 * each step whether the same node comes back, is hidden or is gone. Time passes through Play,
 * while calls to LetGoOfSpares end a pool period by hand.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/assets/templates.h"
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/model_image/zt_model_image.h"
#include "framework/model_image/zt_model_image_mgr.h"
#include "framework/pool/object_pool.h"
#include "framework/save/local_save.h"
#include "framework/save/zt_values.h"
#include "framework/settings/settings_mgr.h"
#include "framework/tools/tool_mgr.h"
#include "framework/tools/util.h"
#include "platform/local/local_platform.h"
#include "support/game_test.h"

namespace {

using Tools = GameTest;

TEST_F(Tools, PersistedValuesWriteThroughAfterTheirCallback) {
    ZTInt level("Lv", 3);
    int storedDuringChange = -1;
    // Reads the store from inside the callback. It finds 0, neither the default 3 nor the new 2: a
    // default is not written by constructing the value, and the callback runs before the write.
    level.ChangeAction = [&] { storedDuringChange = LocalSave::GetInt("Lv"); };
    EXPECT_EQ(level.Value(), 3);
    level.SetValue(2);
    EXPECT_EQ(storedDuringChange, 0);
    EXPECT_EQ(ZTInt("Lv", 3).Value(), 2);
    // The key now holds 2, which does not read as true, and the default does not step in because
    // the key exists.
    EXPECT_FALSE(ZTBool("Lv", true).Value());

    // Doubles are kept as text, and so are their defaults. 12.5 * 1e30 is stored as 1.25E+31 and
    // has to read back as the same number.
    ZTDouble cash("Cash", "12.5");
    cash.SetValue(cash.Value() * 1e30);
    EXPECT_EQ(LocalSave::GetString("Cash"), "1.25E+31");
    EXPECT_EQ(ZTDouble("Cash", "0").Value(), 1.25e31);
    LocalSave::SetString("Other", "many");
    cash.SetKey("Other", "7");
    // Text that is no number reads as 0; the default 7 is for a key that is absent.
    EXPECT_EQ(cash.Value(), 0);
}

TEST_F(Tools, SavedValuesAreReadByTheirRuleAndTheCloudKeepsToIt) {
    // Raw values, most of them outside the rules applied below. Without a rule 45 stays 45;
    // Count(30) brings it down to 30, Factor(0.5, 2) brings 3 down to 2, and Amount lifts -3 to 0
    // instead of falling back to its default 7. The oversized stamp reads as 0, while a missing
    // one gives its default 12.
    LocalSave::SetInt("Lv", 45);
    LocalSave::SetFloat("Rate", 3);
    LocalSave::SetString("Cash", "-3");
    LocalSave::SetString("Since", "99999999999999");
    EXPECT_EQ(ZTInt("Lv", 0).Value(), 45);
    EXPECT_EQ(ZTInt("Lv", 0, SaveRule::Count(30, true)).Value(), 30);
    EXPECT_EQ(ZTFloat("Rate", 1, SaveRule::Factor(0.5f, 2)).Value(), 2);
    EXPECT_EQ(ZTDouble("Cash", "7", SaveRule::Amount()).Value(), 0);
    EXPECT_EQ(ZTStamp("Since", 0).Value(), 0);
    EXPECT_EQ(ZTStamp("Never", 12).Value(), 12);

    // The registered key goes to the cloud as it is stored, and comes back only inside its range.
    EXPECT_THAT(CloudSaveMgr::Instance().GetDataJson(), testing::HasSubstr(R"("Lv":"45")"));
    // 31 lies above the limit of 30, so it is refused outright: the stored 45 stays and is not
    // replaced by a clamped 30. The 12 sent next is within range and is written.
    CloudSaveMgr::Instance().LoadData(R"({"Lv":"31"})");
    EXPECT_EQ(LocalSave::GetInt("Lv"), 45);
    CloudSaveMgr::Instance().LoadData(R"({"Lv":"12"})");
    EXPECT_EQ(LocalSave::GetInt("Lv"), 12);

    // Held values wait for their owner's write, in the rule's format.
    ZTDouble cash("Cash", "0", SaveRule::Amount());
    // Hold changes what Value returns but leaves the store at -3. SetValue then writes it, and the
    // rule's format drops the fraction: 1250.4 becomes 1250.
    cash.Hold(1250.4);
    EXPECT_EQ(LocalSave::GetString("Cash"), "-3");
    cash.SetValue(cash.Value());
    EXPECT_EQ(LocalSave::GetString("Cash"), "1250");
    ZTStamp::Save("Since", 1'700'000'000);
    EXPECT_EQ(LocalSave::GetString("Since"), "1700000000");
}

TEST_F(Tools, WeightedPicksFollowTheWeightsAndSkipTheIgnoredKey) {
    const OrderedMap<int, float> weights{{1, 0.4f}, {2, 0.3f}, {5, 0}, {3, 0.2f}, {4, 0.1f}};
    std::map<int, int> drawn;
    // Leaving out key 2 removes 0.3 of the weight, so the rest share 0.7: key 1 expects 7000 * 0.4
    // / 0.7 = 4000 draws and key 3 expects 2000. The margin of 150 is over three standard
    // deviations, which are about 41 and 38.
    for (int i = 0; i < 7000; ++i) ++drawn[ToolMgr::GetRandomForProbList(weights, 2)];
    // Has to come before the lookups below, since operator[] on a map inserts a missing key. The
    // three keys are 1, 3 and 4; key 5 has no weight.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_NEAR(drawn[1], 4000, 150);
    EXPECT_NEAR(drawn[3], 2000, 150);
    EXPECT_EQ(ToolMgr::GetRandomForProbList({}), 0);
}

TEST_F(Tools, TimesAndPointsConvert) {
    EXPECT_EQ(ToolMgr::GetTimeDesc(0, false), "--:--");
    EXPECT_EQ(ToolMgr::GetTimeDesc(0), "00:00");
    // Fractions of a second are cut off, not rounded. Minutes do not roll over into hours: 6015 =
    // 100 * 60 + 15.
    EXPECT_EQ(ToolMgr::GetTimeDesc(59.9), "00:59");
    EXPECT_EQ(ToolMgr::GetTimeDesc(6015), "100:15");
    // The offset of 2 along x turns into 2 along z, and the height comes from the centre, 5, not
    // from the point's own 9.
    EXPECT_LT(glm::distance(ToolMgr::GetRotPos({3, 9, 1}, {1, 5, 1}, 90, true), Vec3(1, 5, 3)), 1e-5);

    Screen::SetSize(375, 800);
    // Interface points count from the middle of the screen. Here 375 pixels of width span 750
    // units, a factor of 2, so the top right corner is (187.5 * 2, 400 * 2). On the tablet 1024
    // pixels of height span 1334 units, which puts the top at 667.
    EXPECT_EQ(ToolMgr::ScreenToUI({375, 800}), Vec2(375, 800));
    Screen::SetSize(768, 1024);
    EXPECT_EQ(ToolMgr::ScreenToUI({384, 1024}), Vec2(0, 667)) << "a tablet's interface is matched by height";
}

TEST_F(Tools, AButtonKeepsItsFirstActionWhileThatActionsOwnerLives) {
    Button& button = Scene::Create("button").Add<Button>();
    std::string ran;
    auto owner = std::make_unique<Tracked>();
    Util::AddListener(button, *owner, [&] { ran += "a"; });
    Util::AddListener(
        button, *owner, [&] { ran += "b"; }, false);
    button.Click();
    Util::RemoveListener(button);
    button.Click();
    // Neither b nor, further down, d gets to run: while the first owner lives, the button sticks
    // to the action it was given first.
    EXPECT_EQ(ran, "aa");
    EXPECT_EQ(platform::Local().haptics.played, 2);
    Util::AddListener(
        button, *owner, [&] { ran += "d"; }, false);
    button.Click();
    EXPECT_EQ(ran, "aaa") << "taken off, the first action is still the one that comes back";
    EXPECT_EQ(platform::Local().haptics.played, 3);

    // Destroys the first owner, which frees the button to take c. The new object is made before
    // the old one goes, so the two cannot share an address.
    owner = std::make_unique<Tracked>();
    SettingsMgr::Instance().SetOpenVibrate(false);
    Util::AddListener(button, *owner, [&] { ran += "c"; });
    button.Click();
    EXPECT_EQ(ran, "aaac");
    // With vibration switched off the click still runs its action, but the count of haptics stays
    // at 3.
    EXPECT_EQ(platform::Local().haptics.played, 3);
}

TEST_F(Tools, ThePoolHandsEachIdleCopyOutOnce) {
    WriteAsset("Prefab/Token.xml", "<Node scale='2'/>");
    const Handle<Node> first = ObjectPool::Get("Token");
    EXPECT_EQ(first->name, "/Token(Clone)");
    first->SetPosition({1, 2, 3});
    ObjectPool::Recycle(*first);
    // A second return must not list the copy twice, or the pool would hand out the same node again
    // while it is in use under the shelf.
    ObjectPool::Recycle(*first);
    EXPECT_FALSE(first->ActiveSelf());

    Node& shelf = Scene::Create("shelf");
    shelf.SetLocalScale(0.5f);
    EXPECT_EQ(ObjectPool::Get("Token", shelf, false), first);
    EXPECT_TRUE(first->ActiveInTree());
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    // The local scale is the template's 2. Keeping the world size under a shelf scaled by 0.5
    // would have made it 4.
    EXPECT_EQ(first->LocalScale(), Vec3(2));
    EXPECT_NE(ObjectPool::Get("Token"), first);

    // With false the idle copy stays under the shelf and dies with it, so the pool must pass over
    // a copy that no longer exists.
    ObjectPool::Recycle(*first, false);
    shelf.Destroy();
    EXPECT_TRUE(ObjectPool::Get("Token") != first) << "an idle copy went with its parent";
}

TEST_F(Tools, EffectsReturnToThePoolAndMissingAssetsGiveNothing) {
    WriteAsset("Prefab/Particle/Blink.xml", "<Node/>");
    WriteAsset("Prefab/Pen/TestCow.xml", "<Node><Node name='body'><Node name='char'/></Node></Node>");
    WriteAsset("Prefab/Pen/TestSheep.xml", "<Node/>");
    const Handle<Node> fx = ObjectPool::PlayFx("Blink", 0.5f, {1, 0, 0});
    Play("wait 0.4");
    // The effect was asked to last 0.5 s: it is still active at 0.4 s and back in the pool at 0.6
    // s.
    EXPECT_TRUE(fx->ActiveSelf());
    Play("wait 0.2");
    EXPECT_FALSE(fx->ActiveSelf());

    const Handle<Node> cow = ObjectPool::GetZTModelImageTemplate("Pen", "TestCow");
    // A model template has its body/char node switched off. The sheep below has no such node and
    // must still load.
    EXPECT_FALSE(cow->At("body/char").ActiveSelf());
    EXPECT_EQ(ObjectPool::GetZTModelImageTemplate("Pen", "TestCow"), cow);
    EXPECT_TRUE(ObjectPool::GetZTModelImageTemplate("Pen", "TestSheep"));

    Play("expect error \"Load_UIPrefab from Prefab/Particle/Gone\"\nexpect error \"Load_Asset from Prefab/Pen/Gone\"");
    EXPECT_FALSE(ObjectPool::PlayFx("Gone", 1, {}));
    EXPECT_FALSE(ObjectPool::GetZTModelImageTemplate("Pen", "Gone"));
}

// Counts direct children only, and of those just the inactive copies of Token, so copies in use
// and other pooled nodes do not disturb the number.
int IdleTokens(const Node& parent) {
    int count = 0;
    for (const auto& child : parent.ChildList()) count += child->name == "/Token(Clone)" && !child->ActiveSelf();
    return count;
}

TEST_F(Tools, ThePoolLetsGoOfCopiesThatStayedIdleThroughAWholePeriod) {
    WriteAsset("Prefab/Token.xml", "<Node><Node name='part'/></Node>");
    Node& shelf = Scene::Create("shelf");
    std::vector<Handle<Node>> peak;
    peak.reserve(13);
    for (int i = 0; i < 10; ++i) peak.push_back(ObjectPool::Get("Token"));
    for (int i = 0; i < 3; ++i) peak.push_back(ObjectPool::Get("Token", shelf));
    // The second argument is false for the three copies under the shelf, which leaves them parked
    // there. That is why the pool's own node holds 10 idle copies and not 13.
    for (const auto& token : peak) ObjectPool::Recycle(*token, token->Parent() != &shelf);
    const Node& pool = ObjectPool::PoolTrans();
    ASSERT_EQ(IdleTokens(pool), 10);

    // Two are used again and again, as a line would; the rest of the peak is let go once a period has passed.
    const auto useTwo = [] {
        // Takes both copies before returning either. Returned one at a time, the second request
        // could be served by the first copy again.
        const Handle<Node> a = ObjectPool::Get("Token"), b = ObjectPool::Get("Token");
        ObjectPool::Recycle(*a);
        ObjectPool::Recycle(*b);
    };
    ObjectPool& pooled = ObjectPool::Instance();
    pooled.LetGoOfSpares();
    EXPECT_EQ(IdleTokens(pool), 10) << "the copies recycled during a period are kept to its end";
    useTwo();
    pooled.LetGoOfSpares();
    Play("wait 0.1");
    EXPECT_EQ(IdleTokens(pool), 2);
    EXPECT_EQ(IdleTokens(shelf), 0) << "idle copies parked elsewhere go too";
    // The baseline for the periods that follow: steady use of two copies must neither create nor
    // destroy nodes.
    const int nodes = Scene::NodeCount();
    for (int period = 0; period < 3; ++period) {
        useTwo();
        useTwo();
        pooled.LetGoOfSpares();
    }
    Play("wait 0.1");
    EXPECT_EQ(IdleTokens(pool), 2);
    EXPECT_EQ(Scene::NodeCount(), nodes);

    // By itself, after two periods of play without a single use.
    Play(fmt::format("wait {}", 2 * ObjectPool::sparePeriod + 1));
    EXPECT_EQ(IdleTokens(pool), 0);
    EXPECT_TRUE(ObjectPool::Get("Token")) << "a copy is made again when one is wanted";
}

TEST_F(Tools, ModelTemplatesThatNoImageShowsAreLetGo) {
    WriteAsset("Prefab/Pen/Ball.xml", "<Model><Ellipsoid size='1'/></Model>");
    WriteAsset("Prefab/Pen/Cube.xml", "<Model><Ellipsoid size='2'/></Model>");
    auto& image = Scene::Instantiate(*Templates::Parse("<Zentra.ZTModelImage size='100 100' TargetScale='1'/>"))
                      .Get<Zentra::ZTModelImage>();
    const Handle<Node> ball = ObjectPool::GetZTModelImageTemplate("Pen", "Ball");
    // Shows the cube briefly and then the ball, so that the cube is a template which was used but
    // is no longer on any image.
    image.SetObjectTemplate(ObjectPool::GetZTModelImageTemplate("Pen", "Cube"));
    image.SetObjectTemplate(ball);
    const Handle<Node> cube = ObjectPool::GetZTModelImageTemplate("Pen", "Cube");
    // Adds an idle copy of the cube on the image manager's side; it has to go along with the
    // template.
    const Handle<Node> cubeCopy = Zentra::ZTModelImageMgr::Instance().GetGo(*cube);
    Zentra::ZTModelImageMgr::Instance().RecycleGo(*cubeCopy);

    // Two rounds are needed: the first ends the period in which the cube was used, the second a
    // period in which it lay idle throughout.
    for (int period = 0; period < 2; ++period) {
        ObjectPool::Instance().LetGoOfSpares();
        Zentra::ZTModelImageMgr::Instance().LetGoOfSpares();
    }
    Play("wait 0.1");
    EXPECT_TRUE(ball) << "it is shown";
    EXPECT_TRUE(image.Target());
    EXPECT_FALSE(cube) << "asked for once, two periods ago";
    EXPECT_FALSE(cubeCopy);

    image.SetActive(false);
    // The cube's template was let go above, so this request has to load it anew before the image
    // can show a copy.
    image.SetObjectTemplate(ObjectPool::GetZTModelImageTemplate("Pen", "Cube"));
    image.SetActive(true);
    EXPECT_EQ(image.Target()->name, "Cube(Clone)");
}

}  // namespace
