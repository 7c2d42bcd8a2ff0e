/*
 * Drives the parkour game by its row of chickens and by the segments of its track. The row tests
 * put a row in place, hand it made-up colliders instead of running the track to them, and compare
 * the list of levels and the views with the row expected. The segment test loads each prefab alone
 * and searches it for a path that one chicken could take.
 */
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "framework/flow/battle_mgr.h"
#include "minigames/parkour/level_proxy.h"
#include "minigames/parkour/parkour_game_ctrl.h"
#include "minigames/parkour/player_proxy.h"
#include "side_game_test.h"

using namespace ParkourGame;

namespace {

using Levels = std::vector<int>;

class ParkourTest : public SideGameTest {
protected:
    static ParkourGameCtrl& Ctrl() { return ParkourGameCtrl::Instance(); }
    static PlayerProxy& Row() { return *Ctrl().m_player; }

    void Enter() {
        StartWithFloors(5);
        Play("tap BtnParkour\nwait 0.5");
    }

    /// A row that stands at the start. Equal neighbours in it are left unmerged.
    void SetRow(const Levels& levels) {
        Ctrl().Retry();
        Row().animalLvList = levels;
        Touch("Obstacle", 100);  // misses, and lays the slots out
        Wait(0.3f);
    }

    /// As if the row had run into something at that x.
    static void Touch(const std::string& tag, float x, const std::string& name = {}, float width = 1) {
        // The handler is called directly, with no frame in between, so that several touches can
        // land in the same frame. The thing is placed relative to the row, and it is destroyed
        // only after the handler has returned.
        Node& thing = Scene::Create(name);
        thing.tag = tag;
        thing.SetPosition(Row().node().Position() + Vec3(x, 0, 0.5f));
        Collider& collider = thing.Add<Collider>();
        collider.size.x = width;
        Row().OnTriggerEnter(collider);
        thing.Destroy();
    }
    static void PickUp(int level, float x) { Touch("AnimalPoint", x, std::to_string(level)); }

    void RunUntilASlide() {
        for (int frame = 0; frame < 30 && !Row().inMerge; ++frame) Scene::Step(1 / 60.f);
        ASSERT_TRUE(Row().inMerge);
    }

    void ExpectRow(const Levels& levels) {
        Wait(1);
        EXPECT_EQ(Row().animalLvList, levels);
        Levels shown;
        for (const AnimalPointView* view : Row().viewList) shown.push_back(view->animalLv);
        EXPECT_EQ(shown, levels);
    }
};

TEST_F(ParkourTest, FourFloorsDoNotOpenIt) {
    StartWithFloors(4);
    Play("expect hidden BtnParkour");
}

// A pick-up enters the row at the place its x gives, then equal neighbours merge into the next
// level. In the fourth case the new 1 makes a 2 with the last 1, that makes a 3 with the 2, and so
// on up to 6. Two sixes stay apart. The last two rows stay at eight chickens: the pick-up replaces
// the one at its end, or merges with it when the levels match.
TEST_F(ParkourTest, PickUpsJoinAndMerge) {
    const struct {
        Levels before;
        int level;
        float x;
        Levels after;
    } cases[] = {
        {{1}, 2, 0, {1, 2}},
        {{1}, 2, -0.1f, {2, 1}},
        {{1}, 2, 1.2f, {1}},
        {{5, 4, 3, 2, 1}, 1, 2.5f, {6}},
        {{6, 5}, 5, 1, {6, 6}},
        {{5, 1, 3, 1, 3, 1, 3, 5}, 2, -3.6f, {2, 1, 3, 1, 3, 1, 3, 5}},
        {{5, 1, 3, 1, 3, 1, 5, 2}, 2, 3.9f, {5, 1, 3, 1, 3, 1, 5, 3}},
    };
    Enter();
    for (const auto& [before, level, x, after] : cases) {
        SetRow(before);
        PickUp(level, x);
        ExpectRow(after);
    }
}

TEST_F(ParkourTest, APickUpDuringAMergeSlideDropsNoOtherChicken) {
    Enter();
    SetRow({5, 4, 1});
    PickUp(1, 1.5f);
    RunUntilASlide();
    // The 3 goes in at the front while the two ones are sliding together, so each place moves up
    // by one. The row is 3 5 4 1 1 for a moment, and the merge has to remove one of the ones, not
    // whatever stands at its old place.
    PickUp(3, -2);
    ExpectRow({3, 5, 4, 2});
}

TEST_F(ParkourTest, TwoMergesAtOnceEachDropTheirOwnChicken) {
    Enter();
    SetRow({1, 5, 2});
    // With no frame in between, the three pick-ups make 1 1 5 4 2 2, which holds two merges at
    // once.
    PickUp(1, -1.5f);
    PickUp(2, 2);
    PickUp(4, 0.2f);  // its test is the newest, and so the one that is cancelled
    ExpectRow({2, 5, 4, 3});
}

TEST_F(ParkourTest, AnObstacleTakesTheChickensThatItOverlaps) {
    Enter();
    SetRow({1, 2, 3, 4, 5});
    // Half a unit to the right and 0.8 wide, it spans 0.1 to 0.9 and takes the 3 and the 4.
    Touch("Obstacle", 0.5f, "", 0.8f);
    ExpectRow({1, 2, 5});
    Play("tap 375,900");
    Touch("Obstacle", 0, "", 8);
    Play("expect visible BG_Lose");
}

TEST_F(ParkourTest, TheAdvertisementPaysTenTimesOneShareForEachLevel) {
    Enter();
    SetRow({6, 3, 1});
    Play("tap 375,900");
    Touch("PG_Final", 0);
    Play("until visible Win_ParkourGameCompleteWindow 6\nwait 0.5");
    // The levels add up to 10, so one share is 10 * 30 / 720, or about 0.417 seconds of income.
    // Bracketing 30 / 720 would make it an integer division that gives 0.
    const double reward = FactoryMgr::Instance().secondIncome * 30 / 720 * (6 + 3 + 1);
    const double before = CurrencyMgr::Instance().Gold();
    ASSERT_GT(reward, 10);
    Play("tap Win_ParkourGameCompleteWindow/Root/BG/btnAD\nad finish");
    EXPECT_NEAR(CurrencyMgr::Instance().Gold() - before, reward * 10, 1 + reward * 1e-6);
}

TEST_F(ParkourTest, LeavingAtAnyMomentLeavesNothingRunning) {
    Enter();
    const Vec3 cameraAtStart = Find("ParkourGame/ParkourGame(Clone)/Camera").Position();
    // In a merge test, a slide, the jump, the laying, and the wait for the last eggs.
    for (float seconds : {0.f, 0.1f, 0.3f, 2.f, 5.f}) {
        SCOPED_TRACE(seconds);
        SetRow({3, 2, 1});
        Play("tap 375,900");
        PickUp(1, 1.5f);
        Touch("PG_Final", 0);
        Wait(seconds);
        Play("tap Win_ParkourGameWindow/Root/up/btnClose");
        EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
        Play("expect visible Win_MainWindow\nexpect visible Win_TopDataWindow\nexpect hidden BtnParkour");

        Ctrl().StartGame(true);
        Play("wait 6\nexpect hidden Win_ParkourGameCompleteWindow");
        EXPECT_EQ(Ctrl().state, ParkourGameState::Idle);
        EXPECT_EQ(Find("ParkourGame/ParkourGame(Clone)/Camera").Position(), cameraAtStart);
        ExpectRow({1});
    }
}

using ParkourSegments = GameTest;

/// Whether one chicken that starts at x gets through, with room to spare and without ever hurrying.
bool CanPass(const Node& segment, float startX) {
    constexpr float frame = 1 / 60.f, cell = 0.1f;  // a cell a frame is 6 units a second
    constexpr float reach = 0.75f, edge = PlayerProxy::maxDistance - PlayerProxy::perAnimalOffsetX / 2;
    // One cell more than the steps between them, as both edges count: an edge of 4 would give 80
    // steps and 81 cells.
    const int cells = static_cast<int>(std::lround(2 * edge / cell)) + 1;
    // Marks the places across the track that the chicken can have reached so far. A place stays
    // reachable if it or a neighbour was, and no obstacle covers it now.
    std::vector<bool> alive(cells);
    alive[std::lround((startX + edge) / cell)] = true;

    const auto obstacles = segment.At("Trip").FindAllBelow<Collider>();
    for (float z = -LevelProxy::levelOffsetZ / 2; z < LevelProxy::levelOffsetZ / 2;
         z += LevelProxy::levelSpeed * frame) {
        Scene::Step(frame);
        // Spreading from a copy keeps a chicken to one cell a frame; in place, a reachable cell
        // would pass its mark on to the right through the whole row at once.
        const std::vector<bool> before = alive;
        for (int i = 0; i < cells; ++i) {
            const Vec3 at{static_cast<float>(i) * cell - edge, 0.5f, z};
            const Bounds chicken{at - Vec3(reach), at + Vec3(reach)};
            alive[i] = (before[i] || before[std::max(i - 1, 0)] || before[std::min(i + 1, cells - 1)]) &&
                       std::ranges::none_of(obstacles, [&](auto& box) { return box->WorldBounds().Overlaps(chicken); });
        }
    }
    return std::ranges::count(alive, true) > 0;
}

TEST_F(ParkourSegments, EachCanBePassedFromAnywhere) {
    std::vector<std::string> names{"1", "Final"};
    for (int type = 1; type <= LevelView::easyTypes; ++type) names.push_back(Format("2_{0}", type));
    for (int type = 1; type <= LevelView::hardTypes; ++type) names.push_back(Format("3_{0}", type));

    for (const std::string& name : names) {
        Node& segment = *Scene::Instantiate("Prefab/ParkourGame/Level/PGLevel_" + name);
        EXPECT_EQ(segment.At("Trip").ChildCount() > 0, name.find('_') != std::string::npos) << name;
        // Foxes walk on between the tries, so each meets them somewhere else.
        for (float x : {-3.5f, -2.f, 0.f, 2.f, 3.5f}) EXPECT_TRUE(CanPass(segment, x)) << name << " from " << x;
        segment.Destroy();
    }
}

}  // namespace
