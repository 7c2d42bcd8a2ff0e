#include <fstream>
#include <iterator>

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

// Every side game and event entered and left once, as the benchmark plays them.
std::string Round() {
    std::ifstream file(GameTest::ProjectPath("tools/trials/side_games.play"));
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(SideGameRounds, PlayingEverySideGameAgainAndAgainLeavesNoMoreNodes) {
    const std::string round = Round();
    ASSERT_FALSE(round.empty());
    Play(LateSave() + "start\nwait 2");
    Play(round);
    const int afterFirst = engine::Scene::NodeCount();
    Play(round);
    // Products on the lines come and go; what a round used to leave behind was over a hundred.
    EXPECT_NEAR(engine::Scene::NodeCount(), afterFirst, 40);
}

}  // namespace
