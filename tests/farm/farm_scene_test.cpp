/*
 * Plays the farm on screen: the first tests tap through purchases, camera moves, windows, farmers'
 * rounds and collecting by hand, and the later ones measure where buttons, boards and buildings
 * fall. The measuring tests take a screen size, and the last two also a stage of building, which
 * `Save` turns into script lines. The size is set first, then the save is played with `start`,
 * then Enter opens the farm. After that the helpers read the live nodes through the farm's camera
 * and return boxes on screen, which hold only until the camera moves, so they are taken again
 * after a move.
 */
#include <set>

#include "economy/factories/factory_mgr.h"
#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/model/mesh.h"
#include "engine/render/model/model.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "farm/scene/farm_ai_ctrl.h"
#include "farm/windows/farm_window.h"
#include "farm_fixture.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"
#include "framework/tools/ac_num_mgr.h"
#include "framework/ui/window_mgr.h"
#include "playtest/node_search.h"
#include "windows/hud/top_data_window.h"

namespace {

class FarmScene : public FarmFixture {
protected:
    /// In long frames, for what takes minutes.
    static void Hurry(int seconds) {
        // Ten steps to the second: Hurry(60) runs 600 frames at once instead of playing a minute
        // in short ones.
        for (int i = 0; i < seconds * 10; ++i) Scene::Step(0.1f);
    }
    static Vec3 Eye() { return View().m_camera->node().Position(); }
};

TEST_F(FarmScene, TheOfferOfAPenShowsWhatItWillEarn) {
    Play("set Farm_1_Decoration_Road int 3\nset Diamond string 5\nstart");
    Enter();
    Play("tap Chicken/unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade\nwait 0.5");
    // Kept as a copy from before the purchase, because the promise has to be compared with what
    // the pen earns after it.
    const std::string offer = Find("txtSkillDesc").Get<Label>().Text();
    Play("tap btnHire");
    // Stops here if the pen earns nothing, so that the comparison below cannot be met by an offer
    // of zero.
    ASSERT_GT(Pen().GetIncome(), 0);
    EXPECT_EQ(offer, Format("Get {0} cash every 1 minutes", AcNumMgr::ACNum(Pen().GetIncome())));
}

TEST_F(FarmScene, ALateAdvertisementBuysNothingElse) {
    Play("set Farm_1_Decoration_Road int 1\nstart");
    Enter();
    Play("tap unlockUI_farmBuild/Canvas/btnUpgradeAD\nwait 0.2");
    // The road goes from 1 to 2 while the advertisement still runs. Its reward was meant for piece
    // 2, so finishing it must leave the road at 2, and must not go to the pumpkins either, which
    // open at that level.
    Road().LvUp(true);
    Play("ad finish\nexpect pref Farm_1_Decoration_Road = 2");
    EXPECT_EQ(Farm().GetDecorationInfo(FarmDecorationType::Pumpkin)->Lv.Value(), 0);

    // The third piece opens the hens' pen, and the same race is run there: the pen is bought
    // during the advertisement and must stay at level 1, not reach 2.
    Road().LvUp(true);
    Play("wait 0.2\ntap Chicken/unlockUI_farmBuild_animal/Canvas/Btns/btnUpgradeAD\nwait 0.2");
    Pen().Upgrade(true);
    Play("ad finish");
    EXPECT_EQ(Pen().Lv(), 1);
}

TEST_F(FarmScene, TheCameraStaysWhereItWasSentAndWithinBounds) {
    Play("start");
    Enter();
    const Vec3 start = Eye();
    for (const char* place : {"building5", "AnimalUI/Cow", "AnimalUI/Sheep", "Collect/collectUI"}) {
        // The wait gives the camera time to drift back if something else still steers it. The
        // place must then lie within 5 units of (375, 667), the middle of a 750 by 1334 screen.
        View().CameraLookAt(Find(place).Position());
        Play("wait 2");
        const Vec2 onScreen = View().m_camera->WorldToScreen(Find(place).Position());
        EXPECT_LT(glm::distance(onScreen, Vec2(375, 667)), 5) << place;
    }
    // Six drags of 680 to the left are more than the farm has room for, so the camera ends against
    // its bounds at x 45 and z -25, its height unchanged.
    for (int i = 0; i < 6; ++i) Play("press 700,700\nmove 20,700 0.1\nrelease");
    Play("wait 2");
    EXPECT_LT(glm::distance(Eye(), Vec3(45, start.y, -25)), 0.01f);

    // With the farmers' window open a drag must not reach the farm. This one pulls to the right,
    // away from the bound, so an x of still 45 shows that the drag was ignored and not merely held
    // back by the bound.
    Play("tap btnFarmer\nwait 0.5\npress 20,1250\nmove 700,1250\nrelease\nwait 1");
    EXPECT_NEAR(Eye().x, 45, 0.01f);
}

TEST_F(FarmScene, LeavingWithoutTheTopBarClosesTheFarmWindow) {
    Play("start");
    Enter();
    ASSERT_TRUE(WindowMgr::IsOpen("FarmWindow"));
    // The message is sent directly, as code other than the top bar would do it, and the window has
    // to be gone as soon as the call returns, with no frame in between.
    Send::SendMsg<SendType::ShowFarm>(false);
    EXPECT_FALSE(WindowMgr::IsOpen("FarmWindow"));
}

// Both side games are new: the egg shot's introduction lies over the golden chicken's, whose title would stand out.
TEST_F(FarmScene, TheTwoIntroductionsAreSeenOneAtATime) {
    Play("set Factory_1_Step int 1\nstart");
    Enter();
    Play("until visible Win_FarmEggShotTipWindow 4");
    ASSERT_TRUE(WindowMgr::IsOpen("FarmEggShotTipWindow") && WindowMgr::IsOpen("NewChickenWindow"));
    // Looked up once and read twice. The lower window is open the whole time, so its alpha is what
    // tells whether the player sees it; a missing group fails both expectations instead of being
    // read through null.
    const CanvasGroup* below = Find("Win_NewChickenWindow/Root").Peek<CanvasGroup>();
    EXPECT_TRUE(below && below->alpha == 0) << "the golden chicken is drawn under the egg shot";
    Play("wait 0.5\ntap Win_FarmEggShotTipWindow/Root/BG/btnOK\nwait 0.5");
    EXPECT_TRUE(below && below->alpha == 1) << "the golden chicken comes next";
}

TEST_F(FarmScene, FarmersWhoStrollBetweenJobsGiveTheirPointsBack) {
    SeedPens(1, 10);
    Play("set Farm_1_AI_1_Lv int 10\nset Farm_1_AI_2_Lv int 10\nset Farm_1_AI_3_Lv int 10\nstart");
    // Points that are not given back pile up with time, so the count is taken after each of ten
    // minutes, and the first minute over the limit ends the test.
    for (int minute = 0; minute < 10; ++minute) {
        Hurry(60);
        // Two stroll, and each holds the point that it leaves until it reaches the next.
        ASSERT_LE(View().aiCtrl->inUsePointList.size(), 4u) << minute;
    }
}

TEST_F(FarmScene, NoFarmerGetsStuckInAnHour) {
    SeedPens(3, 10);
    Play("set Farm_1_AI_1_Lv int 1\nset Farm_1_AI_2_Lv int 5\nset Farm_1_AI_3_Lv int 10\nstart");
    Enter();
    // Twelve periods of 300 seconds make the hour.
    for (int period = 0; period < 12; ++period) {
        // Starts afresh in every period, so that a sale made early on cannot hide a farmer who
        // gets stuck later.
        std::array<bool, 3> sold{};
        for (int second = 0; second < 300; ++second) {
            Hurry(1);
            for (int i = 0; i < 3; ++i) {
                // Places are sampled once a second. A farmer counts as having sold when one sample
                // finds him within 0.3 of the sale point; the flag then stays set for the rest of
                // the period.
                const Vec3 place = View().At("FarmBuild/char").Child(i).Position();
                sold[i] = sold[i] || glm::distance(place, View().salePoint->Position()) < 0.3f;
            }
        }
        ASSERT_EQ(sold, (std::array{true, true, true})) << period;
        // Hides the farm after the even periods and shows it after the odd ones, so the farmers
        // have to keep working both in view and out of it.
        View().Show(period % 2 == 1);
    }
}

TEST_F(FarmScene, WithoutFarmersAPenCountsDownFillsAndIsCollectedByHand) {
    Play("start");
    UseOldMode();
    // A start 150 seconds back must leave 00:02:30 on the board, another 150 seconds, so the whole
    // building time is 300.
    Pen().SetLastTime(TimeMgr::GetTimeStamp() - 150);
    Send::SendMsg<SendType::ShowFarm>(true);
    Play("expect text buidingUI/fillBg/Text 00:02:30");
    // Enter opens the farm with a tap on its button, so the farm that the message opened is put
    // away first.
    Send::SendMsg<SendType::ShowFarm>(false);
    Enter();
    Play("expect hidden Win_FarmWindow\ntap buidingUI/fillBg/btnUpgrade\nad finish\nexpect visible chicken1");

    const double gold = CurrencyMgr::Instance().Gold();
    // This tap comes before the pen is full: it brings up a message and must pay nothing. The tip
    // has to be gone before the next tap, and the sum below would show any gold paid too early.
    Play("tap getMoneyUI/Canvas/bg\nuntil visible Win_MsgTipWindow\nuntil hidden Win_MsgTipWindow");
    // One second more than the minute in which a pen fills.
    Hurry(61);
    Play("tap getMoneyUI/Canvas/bg");
    EXPECT_GT(Pen().GetIncome(), 0);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold + Pen().GetIncome());
    // Collecting starts the pen's count again, so its progress is back near zero.
    EXPECT_LT(Pen().CheckProgress(), 0.1f);
}

}  // namespace

namespace {

class FarmBoardsOnScreen : public FarmFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

/// How many points of a model's faces a camera shows inside a box on screen: corners, middles of edges and middles
/// of faces, its see-through parts left out.
int PointsInside(const Model& model, const Camera& camera, const Rect& box) {
    int inside = 0;
    const auto count = [&](Vec3 local) {
        if (box.Contains(Vec2(camera.WorldToScreen(model.node().LocalToWorld(local))))) ++inside;
    };
    for (const Mesh::Chunk& chunk : model.GetMesh()->chunks) {
        if (chunk.translucent) continue;
        // Three indices make a face. Adding 2 to i, rather than taking 2 from the size, keeps an
        // empty chunk from wrapping round to a huge unsigned number.
        for (std::size_t i = 0; i + 2 < chunk.indices.size(); i += 3) {
            const Vec3 a = chunk.vertices[chunk.indices[i]].position, b = chunk.vertices[chunk.indices[i + 1]].position,
                       c = chunk.vertices[chunk.indices[i + 2]].position;
            // Faces that share an edge both count its middle, so the total depends on how the mesh
            // is cut up. Compare it with zero; it does not measure an area.
            for (const Vec3& point : {a, (a + b) / 2.0f, (b + c) / 2.0f, (c + a) / 2.0f, (a + b + c) / 3.0f})
                count(point);
        }
    }
    return inside;
}

TEST_P(FarmBoardsOnScreen, EveryBuyButtonCanBeSeenWholeAndCoversNoOtherBuilding) {
    // Set before `start`, so that the game lays itself out for this screen from its first frame.
    Screen::SetSize(GetParam().first, GetParam().second);
    Play(R"(
        set Diamond string 2000
        set Farm_1_Decoration_Road int 9
        set Farm_1_Decoration_House_1 int 1
        set 1_FarmAnimal_1_Lv int 1
        set 1_FarmAnimal_1_Count int 1
        set 1_FarmAnimal_2_Lv int 1
        set 1_FarmAnimal_2_Count int 1
        set CEOLv_1 int 1
        set CEOLv_100 int 1
        set CEOLv_200 int 1
        start
    )");
    Enter();
    Camera& camera = *View().m_camera;
    std::vector<const Node*> buttons;
    for (const auto& button : Find("FarmBuild/Scene").FindAllBelow<Button>()) {
        if (button->node().ActiveInTree() && button->node().Path().find("Reborn") == std::string::npos)
            buttons.push_back(&button->node());
    }
    // The checks below run over this list and would pass without looking at anything if it were
    // empty.
    ASSERT_GE(buttons.size(), 8u);
    // Screen y points up, so the lower edge of the top bar is the highest that a button may reach.
    const auto wholly = [](const Node& button) {
        const Rect box = *Interface::ScreenRect(button);
        return box.min.x >= 0 && box.max.x <= Screen::Size().x && box.min.y >= 0 &&
               box.max.y <= TopDataWindow::LowerEdge();
    };
    for (const Node* button : buttons) {
        const Rect box = *Interface::ScreenRect(*button);
        // The farm is taller than a screen, but no wider.
        EXPECT_TRUE(box.min.x >= 0 && box.max.x <= Screen::Size().x) << button->Path() << " runs off the side";
        for (const auto& building : Find("Scene/building").Children()) {
            // A button may stand before the building that it sells. The name is cut after the
            // eight letters of "building", so building5 belongs to BuildUI/panel5/; the test of
            // the prefix comes first because substr(8) throws on a shorter name.
            const bool itsOwn =
                building->name.starts_with("building") &&
                button->Path().find("BuildUI/panel" + building->name.substr(8) + "/") != std::string::npos;
            if (!building->ActiveInTree() || itsOwn) continue;
            EXPECT_EQ(PointsInside(building->Get<Model>(), camera, box), 0)
                << button->Path() << " covers " << building->name;
        }
    }
    // Starting b after a compares each pair once and no button with itself.
    for (std::size_t a = 0; a < buttons.size(); ++a) {
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
            const Rect one = *Interface::ScreenRect(*buttons[a]), other = *Interface::ScreenRect(*buttons[b]);
            const bool overlap = one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
                                 other.min.y < one.max.y;
            EXPECT_FALSE(overlap) << buttons[a]->Path() << " overlaps " << buttons[b]->Path();
        }
    }
    // Holds the buttons not yet seen whole. The camera visits 36 by 36 places, x 10 to 45 and z
    // -60 to -25, at its own height, and a button is struck off at the first place that shows it
    // whole. What remains fails, by name.
    std::set<const Node*> unseen(buttons.begin(), buttons.end());
    for (float x = 10; x <= 45; x += 1) {
        for (float z = -60; z <= -25; z += 1) {
            camera.node().SetPosition({x, camera.node().Position().y, z});
            std::erase_if(unseen, [&](const Node* button) { return wholly(*button); });
        }
    }
    for (const Node* button : unseen) ADD_FAILURE() << button->Path() << " is never wholly on screen";
}

// Width to height runs from about 0.43 at 720 by 1680, the narrowest, to 0.75 at 768 by 1024, the
// widest.
INSTANTIATE_TEST_SUITE_P(Screens, FarmBoardsOnScreen,
                         ::testing::Values(std::pair(750, 1334), std::pair(720, 1680), std::pair(768, 1024)));

}  // namespace

namespace {

/// A farm at one stage of its building, and the screen it is seen on.
struct FarmStage {
    // Ends up in the test's name, so it needs to be unique and made of letters, digits and
    // underscores. It does not affect the save: the stage called pumpkins has none planted.
    const char* name;
    int road;          // pieces laid
    const char* made;  // what else stands, by the words of `Save`
    // Used when a stage leaves it out, as FarmStage{"new", 0, ""} does.
    int diamonds = 50;
};

/// The save of a stage.
std::string Save(const FarmStage& stage) {
    std::string save =
        Format("set Farm_1_Decoration_Road int {0}\nset Diamond string {1}\n", stage.road, stage.diamonds);
    // The words are independent of each other and may come in any order. One that is not listed
    // here adds nothing, so a new kind of building needs its own line. Each line ends in a
    // newline, which lets callers put `start` straight after the result.
    for (const std::string_view word : Words(stage.made)) {
        if (word == "pumpkins") save += "set Farm_1_Decoration_Pumpkin int 1\n";
        if (word == "haystack") save += "set Farm_1_Decoration_Haystack int 1\n";
        if (word == "flowers") save += "set Farm_1_Decoration_Flower int 1\n";
        if (word == "farmhouse") save += "set CEOLv_1 int 1\n";
        if (word == "hens") save += "set 1_FarmAnimal_1_Lv int 1\nset 1_FarmAnimal_1_Count int 1\n";
    }
    return save;
}

bool Overlap(const Rect& one, const Rect& other) {
    // Boxes that merely share an edge do not overlap: with x from 0 to 10 and from 10 to 20, 10 <
    // 10 is false.
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

std::string Corners(const Rect& box) {
    return Format("({0}, {1}) to ({2}, {3})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// The buy buttons that the farm shows and that take presses, each with all that it draws, such as the hammer that
/// stands out at its left. A faded one must let presses through.
std::vector<std::pair<const Node*, Rect>> ShownBuyButtons() {
    std::vector<std::pair<const Node*, Rect>> shown;
    for (const auto& button : playtest::NodeAt("FarmBuild/Scene").FindAllBelow<Button>()) {
        if (!button->node().ActiveInTree() || button->node().Path().find("Reborn") != std::string::npos) continue;
        // A faded button is left out of the list, but its group is checked on the way, since an
        // unseen button that still took presses would swallow taps meant for the farm.
        if (const auto group = button->node().FindAbove<CanvasGroup>(); group && group->alpha == 0) {
            EXPECT_FALSE(group->blocksPresses) << button->node().Path() << " is faded out and takes presses";
            continue;
        }
        // Starts from the button's own box and grows it to take in every active image below it, so
        // a picture that sticks out counts as part of the button.
        Rect box = *Interface::ScreenRect(button->node());
        for (const auto& part : button->node().FindAllBelow<Image>()) {
            if (!part->node().ActiveInTree()) continue;
            const Rect area = *Interface::ScreenRect(part->node());
            box = {glm::min(box.min, area.min), glm::max(box.max, area.max)};
        }
        shown.emplace_back(&button->node(), box);
    }
    return shown;
}

/// The bed of the cart on screen, where the farm's takings pile up, from its corners.
Rect CartBed(const Camera& camera) {
    const Node& load = playtest::NodeAt("Collect/Cash");
    // Starts inside out, so that the first corner replaces both ends. It takes lowest() because
    // min() of a float is the smallest positive number, not the most negative one.
    Rect cart{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the sides: corner 5 is binary 101, which gives x
        // 1.45, y -0.75 and z 0.95. All eight are needed, as the camera's angle decides which of
        // them lie outermost on screen.
        const Vec3 local(corner & 1 ? 1.45f : -1.45f, corner & 2 ? 0.8f : -0.75f, corner & 4 ? 0.95f : -1.05f);
        const Vec2 point = camera.WorldToScreen(load.LocalToWorld(local));
        cart = {glm::min(cart.min, point), glm::max(cart.max, point)};
    }
    return cart;
}

/// The buildings other than its own that a button's box covers.
std::vector<std::string> BuildingsUnder(const Node& button, const Rect& box, const Camera& camera) {
    std::vector<std::string> covered;
    for (const auto& building : playtest::NodeAt("Scene/building").Children()) {
        // building5 gives /panel5/, and the closing slash keeps it from matching a panel 50. Every
        // child here needs a name of at least eight letters, because substr(8) throws on a shorter
        // one.
        const bool itsOwn = button.Path().find("/panel" + building->name.substr(8) + "/") != std::string::npos;
        if (building->ActiveInTree() && !itsOwn && PointsInside(building->Get<Model>(), camera, box) > 0)
            covered.push_back(building->name);
    }
    return covered;
}

class FarmBoardsInView : public FarmFixture,
                         public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, FarmStage>> {};

TEST_P(FarmBoardsInView, EveryShownButtonIsWhollyOnScreenAndApartFromTheOthersBeforeAndAfterAHire) {
    const auto [size, stage] = GetParam();
    Screen::SetSize(size.first, size.second);
    // The gold goes in before `start` so that the hire further down can be paid for.
    Play("set Gold string 1e9\n" + Save(stage) + "start");
    Enter();
    Play("tap? Win_NewChickenWindow/Root/btnOK\nwait 1");
    // Buttons that stand a finger's width apart can be told apart at a glance.
    const float gap = 12 * Screen::Size().x / 750;
    // Run once for each view, with its words in every message. An ASSERT in here leaves just this
    // lambda, so the second check still runs after the first has stopped early.
    const auto check = [&](const char* view) {
        const std::vector<std::pair<const Node*, Rect>> shown = ShownBuyButtons();
        ASSERT_GE(shown.size(), 2u) << view;
        // Where the top bar ends, on screen with y up: a button is seen whole below it, or faded out behind it.
        const float barBottom = TopDataWindow::LowerEdge();
        const Rect cart = CartBed(*View().m_camera);
        for (std::size_t a = 0; a < shown.size(); ++a) {
            const auto& [one, box] = shown[a];
            // A button against the edge of the screen looks cut off, as if the farm went on under it.
            EXPECT_TRUE(box.min.x >= gap && box.max.x <= Screen::Size().x - gap)
                << one->Path() << " touches the side " << view << ", from x " << box.min.x << " to " << box.max.x;
            EXPECT_LE(box.max.y, barBottom) << one->Path() << " stands behind the top bar " << view << ", from y "
                                            << box.min.y << " to " << box.max.y;
            for (std::size_t b = a + 1; b < shown.size(); ++b) {
                const auto& [other, area] = shown[b];
                // Growing one box of the two is enough: on a screen 750 wide the gap is 12, so
                // buttons 10 apart overlap once one of them has grown, and buttons 13 apart do
                // not.
                const Rect grown{area.min - Vec2(gap), area.max + Vec2(gap)};
                EXPECT_FALSE(Overlap(box, grown)) << one->Path() << " touches " << other->Path() << " " << view
                                                  << ", at " << Corners(box) << " and " << Corners(area);
            }
            EXPECT_FALSE(Overlap(box, cart)) << one->Path() << " covers the cart " << view;
            for (const std::string& building : BuildingsUnder(*one, box, *View().m_camera))
                ADD_FAILURE() << one->Path() << " covers " << building << " " << view;
        }
    };
    check("as the farm opens");
    // A hire looks at where the new farmer comes in, and the farm opens there from then on.
    Play("tap btnFarmer\nwait 1\ntap farmerUpgrade/BG/Btns/btnUpgrade\nwait 2");
    // Without a hire the camera would not have moved, and the second check would measure the first
    // view again.
    ASSERT_EQ(Farm().GetAIInfo(0)->Lv.Value(), 1);
    check("after a hire");
}

// Runs every stage on every screen; the lambda at the end names each case after both, such as
// 750x1334_road1, so that a failure tells where to look.
INSTANTIATE_TEST_SUITE_P(
    Screens, FarmBoardsInView,
    ::testing::Combine(
        ::testing::Values(std::pair(750, 1334), std::pair(720, 1680), std::pair(1080, 1920)),
        ::testing::Values(FarmStage{"new", 0, ""}, FarmStage{"road1", 1, ""}, FarmStage{"pumpkins", 2, ""},
                          FarmStage{"road3", 3, "pumpkins"}, FarmStage{"road4", 4, "pumpkins"},
                          FarmStage{"road5", 5, "pumpkins"}, FarmStage{"road6", 6, "pumpkins"},
                          FarmStage{"road7", 7, "pumpkins"}, FarmStage{"road7_haystack", 7, "pumpkins haystack"},
                          FarmStage{"road8", 8, "pumpkins"}, FarmStage{"road8_haystack", 8, "pumpkins haystack"},
                          FarmStage{"road9", 9, "pumpkins"},
                          // The farmhouse built and the hens' pen with it, as the farm's first minutes leave it.
                          FarmStage{"road2_farmhouse_built", 2, "farmhouse hens"},
                          FarmStage{"road3_farmhouse_built", 3, "pumpkins farmhouse hens"},
                          FarmStage{"farmhouse", 6, "pumpkins haystack flowers hens"},
                          // Short of diamonds, every price offers an advertisement, and its button is wider.
                          FarmStage{"road1_by_ad", 1, "", 3}, FarmStage{"road2_by_ad", 2, "", 3},
                          FarmStage{"road3_by_ad", 3, "pumpkins", 3}, FarmStage{"road4_by_ad", 4, "pumpkins", 3},
                          FarmStage{"road5_by_ad", 5, "pumpkins", 3}, FarmStage{"road6_by_ad", 6, "pumpkins", 5},
                          FarmStage{"road7_by_ad", 7, "pumpkins", 3},
                          FarmStage{"road7_haystack_by_ad", 7, "pumpkins haystack", 3},
                          FarmStage{"road8_by_ad", 8, "pumpkins", 3},
                          // The cottage on offer too, beside the road's price.
                          FarmStage{"road6_cottage_by_ad", 6, "pumpkins haystack flowers", 3},
                          FarmStage{"road7_cottage_by_ad", 7, "pumpkins haystack flowers", 3},
                          FarmStage{"road8_cottage_by_ad", 8, "pumpkins haystack flowers", 3})),
    [](const auto& info) {
        const auto size = std::get<0>(info.param);
        return Format("{0}x{1}_{2}", size.first, size.second, std::get<1>(info.param).name);
    });

/// The farm's world boards that are drawn, each with all that it draws; a faded one is neither seen nor pressed.
std::vector<std::pair<std::string, Rect>> DrawnBoards() {
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const auto& canvas : playtest::NodeAt("FarmBuild/Scene").FindAllBelow<Canvas>()) {
        const Node& board = canvas->node();
        // Keeps the boards that stand in the farm itself and offer something to press; canvases of
        // another mode and boards without a button are passed over.
        if (canvas->GetMode() != Canvas::Mode::World || !board.ActiveInTree() || !board.FindBelow<Button>()) continue;
        if (const auto group = board.TryGet<CanvasGroup>(); group && group->alpha == 0) continue;
        // Empty until the first active graphic sets it, so a board that draws nothing is left out
        // instead of being listed with a box at the origin.
        std::optional<Rect> box;
        for (const auto& part : board.FindAllBelow<Graphic>()) {
            if (!part->node().ActiveInTree()) continue;
            const Rect area = *Interface::ScreenRect(part->node());
            box = box ? Rect{glm::min(box->min, area.min), glm::max(box->max, area.max)} : area;
        }
        if (box) drawn.emplace_back(board.Path(), *box);
    }
    return drawn;
}

class FarmOpensClearOfItsWindow : public FarmFixture,
                                  public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, FarmStage>> {};

TEST_P(FarmOpensClearOfItsWindow, NoBoardLiesUnderTheSideButtonsOrTheTopBar) {
    const auto [size, stage] = GetParam();
    Screen::SetSize(size.first, size.second);
    // Seven floors of the first factory: both side games are on offer, and new, so their hands point.
    std::string save = "set Gold string 4e7\n" + Save(stage);
    // Played after the fixture's own line, so floor 1 ends at 1 here and not at 5.
    for (int floor = 1; floor <= 7; ++floor) save += Format("set 1_Floor_{0} int 1\n", floor);
    Play(save + "start");
    Enter();
    const std::vector<Rect> covers = FarmWindow::Instance().Covers();
    // Fewer covers would mean that a side button was not on offer, and boards could then lie in
    // its place unnoticed.
    ASSERT_EQ(covers.size(), 3u) << "the farmers and both side games";
    const float barBottom = TopDataWindow::LowerEdge(true);
    const auto boards = DrawnBoards();
    ASSERT_GE(boards.size(), 2u);
    const Rect screen{Vec2(0), Screen::Size()};
    // Scales with the width: 12 at 750, 17.28 at 1080.
    const float gap = 12 * Screen::Size().x / 750;  // a board against the side looks cut off
    for (const auto& [board, box] : boards) {
        if (!Overlap(box, screen)) continue;  // out of sight until the farm is dragged
        EXPECT_LE(box.max.y, barBottom) << board << " stands under the top bar, at " << Corners(box);
        for (const Rect& cover : covers) {
            EXPECT_FALSE(Overlap(box, cover))
                << board << " lies under a button of the farm, at " << Corners(box) << " and " << Corners(cover);
        }
        // A board that shows at all has to be whole, with the gap kept at both sides; at the
        // bottom it may reach the very edge.
        EXPECT_TRUE(box.min.x >= gap && box.max.x <= screen.max.x - gap && box.min.y >= 0)
            << board << " runs off the screen or touches its side, at " << Corners(box);
    }
    // The camera stays within the farm.
    const Vec3 eye = View().m_camera->node().Position();
    // The same range that the sweep for the buy buttons covers. Boards must not be cleared by
    // moving the camera to where a drag could not take it.
    EXPECT_TRUE(eye.x >= 10 && eye.x <= 45 && eye.z >= -60 && eye.z <= -25) << eye.x << ", " << eye.z;
}

// Five screens with three stages each: a new farm, one partly built, and one with the whole road
// laid.
INSTANTIATE_TEST_SUITE_P(
    Screens, FarmOpensClearOfItsWindow,
    ::testing::Combine(::testing::Values(std::pair(768, 1024), std::pair(720, 1680), std::pair(750, 1334),
                                         std::pair(720, 1280), std::pair(1080, 1920)),
                       ::testing::Values(FarmStage{"new", 0, ""}, FarmStage{"built", 3, "pumpkins farmhouse hens"},
                                         // The road laid and the cows' pen on offer at the left, near the top.
                                         FarmStage{"road9", 9, "pumpkins haystack farmhouse hens", 15})),
    [](const auto& info) {
        const auto size = std::get<0>(info.param);
        return Format("{0}x{1}_{2}", size.first, size.second, std::get<1>(info.param).name);
    });

}  // namespace
