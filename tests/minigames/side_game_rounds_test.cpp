#include "engine/core/number_text.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace {

using SideGameRounds = GameTest;

// A first factory at its end, with both events running and the gold-egg floors built.
std::string LateSave() {
    std::string lines = "set 100_WorldUnlock int 1\nset Gold string 1e34\nset Diamond string 9000\n";
    for (int floor = 1; floor <= 10; ++floor) lines += engine::Format("set 1_Floor_{0} int 25\n", floor);
    lines += "set MG_START_TIME string 1803859200\nset MG_START_ID int 1\nset MG_GUIDE_ID int 3\n";
    lines += "set CB_START_TIME string 1803859200\nset CB_START_ID int 11\nset CB_GUIDE_ID int 3\n";
    for (int floor = 1; floor <= 9; ++floor) {
        lines += engine::Format("set 1_{0}_MG_FLOOR_LV int 1\nset 1_{0}_MG_ANIMAL_ID int {1}\n", floor, 9 - floor % 5);
        lines += engine::Format("set 1_{0}_CB_FLOOR_LV int 1\nset 1_{0}_CB_ANIMAL_ID int {1}\n", floor, 11 + floor % 8);
    }
    for (int floor = 2; floor <= 5; ++floor) lines += engine::Format("set 1_{0}_GEF_FLOOR_LV int 1\n", floor);
    return lines + "set GEF_LAST_TIME string 1\nset EggShotLv int 2\nset EggMatchChance int 3\n";
}

// Every side game and event entered and left once, then the rest of the parkour's cool-down on the main screen.
constexpr std::string_view round = R"(
    tap BtnMerge
    wait 5
    tap Win_MergeGameWindow/Root/up/btnClose
    wait 2
    tap BtnLasso
    wait 5
    tap Win_CowboyWindow/Root/up/btnClose
    wait 2
    tap BtnParkour
    wait 0.5
    tap 375,1000
    until visible Win_ParkourGameCompleteWindow 300
    wait 1
    tap? Win_ParkourGameCompleteWindow/Root/BG_Lose/btnExit
    tap? Win_ParkourGameCompleteWindow/Root/BG/btnOK
    wait 2
    tap? Win_TopDataWindow/Root/up/btnClose
    wait 2
    tap BtnMatch3
    wait 4
    expect visible Win_Match3GameWindow
    tap BtnExit
    wait 1
    tap BtnFarmBuild
    wait 3
    tap BtnFarmGoldenEgg
    wait 5
    expect visible GoldEggFactoryCtrl
    tap Win_TopDataWindow/Root/up/btnClose
    wait 3
    tap Win_TopDataWindow/Root/up/btnClose
    wait 3
    expect visible BtnMerge
    wait 620
)";

TEST_F(SideGameRounds, PlayingEverySideGameAgainAndAgainLeavesNoMoreNodes) {
    Play(LateSave() + "start\nwait 2");
    Play(round);
    const int afterFirst = engine::Scene::NodeCount();
    for (int again = 0; again < 2; ++again) {
        Play(round);
        // Products on the lines come and go; a copy of anything left behind would be far more.
        EXPECT_NEAR(engine::Scene::NodeCount(), afterFirst, 40) << "after round " << again + 2;
    }
}

}  // namespace
