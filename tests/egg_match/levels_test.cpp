/*
 * Loads the levels from 1 to EggMatchCtrl::maxLevel through LoadingManager, checks their rules and
 * boards, and gathers the blocks, pieces and targets they use into sets that are compared once the
 * loop is done. The other tests let the bot play with numbered seeds, a new game replacing the
 * last one in the fixture's attempt.
 */
#include <set>

#include "egg_match/board_fixture.h"
#include "egg_match/egg_match_ctrl.h"
#include "egg_match/level/loading_manager.h"

namespace egg_match {
namespace {

using EggMatchLevels = BoardTest;

TEST_F(EggMatchLevels, AllArePlayableAndTogetherUseEverything) {
    std::set<M3SquareTypes> blocks;
    std::set<M3ItemsTypes> pieces;
    std::set<std::string> targets;
    for (int number = 1; number <= EggMatchCtrl::maxLevel; ++number) {
        SCOPED_TRACE(number);
        const LevelData level = LoadingManager::LoadForPlay(number).value();
        // The thresholds may be equal but must not fall, and the first must be above zero: 10, 10,
        // 30 passes and 10, 30, 20 does not.
        EXPECT_TRUE(0 < level.star1 && level.star1 <= level.star2 && level.star2 <= level.star3);
        EXPECT_TRUE(level.colorLimit == 3 || level.colorLimit == 4);
        targets.insert(level.target.name);
        for (const FieldData& field : level.fields) {
            EXPECT_LE(std::max(field.maxCols, field.maxRows), 9);
            for (const SquareBlocks& square : field.levelSquares) {
                for (const SquareTypeLayer& layer : square.blocks) blocks.insert(layer.squareType);
                if (square.item) pieces.insert(square.item->ItemType);
            }
        }
    }
    // Jelly levels are passed over, and spirals are placed as blocks.
    EXPECT_EQ(targets, (std::set<std::string>{"CollectItems", "Ingredients", "SolidBlock", "Stars", "SugarSquare"}));
    // One enumerator is expected to be absent here and one among the pieces, so a new enumerator
    // that no level uses makes the sizes differ.
    EXPECT_EQ(blocks.size(), EnumValues<M3SquareTypes>().size() - 1);
    EXPECT_EQ(pieces.size(), EnumValues<M3ItemsTypes>().size() - 1);
}

TEST_F(EggMatchLevels, TheBotWinsEveryLevelOnSomeSeed) {
    constexpr int seeds = 15;
    for (int level = 1; level <= EggMatchCtrl::maxLevel; ++level) {
        SCOPED_TRACE(level);
        bool won = false;
        // The first win ends the search, so only a level that is never won costs all 15 games.
        for (int seed = 0; seed < seeds && !won; ++seed) {
            attempt.emplace(level, seed, 1.f / 20);
            attempt->skipsWin = true;
            won = attempt->Play();
            EXPECT_TRUE(!won || Manager().moveID > 0);
        }
        EXPECT_TRUE(won);
    }
}

TEST_F(EggMatchLevels, TheBotWinsTheFirstTenOnMostSeeds) {
    for (int level = 1; level <= 10; ++level) {
        int wins = 0;
        // Play's result adds 0 or 1, so wins ends between 0 and 5.
        for (int seed = 0; seed < 5; ++seed) wins += attempt.emplace(level, seed, 1.f / 20).Play();
        EXPECT_GE(wins, 3) << level;
    }
}

}  // namespace
}  // namespace egg_match
