// What the model takes for granted of the tables in assets/refdata, and the pace that they set.
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "balance_bot/bot.h"
#include "balance_bot/model_game.h"
#include "economy/achievements/achievement_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tables/ref_boost.h"
#include "economy/tables/ref_mission.h"
#include "economy/tables/ref_produce_speed.h"
#include "economy/tables/ref_reborn.h"
#include "economy/tables/ref_shop.h"
#include "economy/tables/ref_spin.h"
#include "economy/tables/ref_tip_gift.h"
#include "economy/tables/ref_tip_guide.h"
#include "economy/tables/ref_tip_news.h"
#include "economy/tables/ref_upgrade.h"
#include "economy/worlds/world_mgr.h"
#include "engine/core/strings.h"
#include "farm/model/farm_mgr.h"
#include "framework/save/local_save.h"
#include "framework/settings/ref_language.h"
#include "support/game_test.h"

namespace {

/// Loading logs an error for a row that does not parse, and starting for a missing map or skill row.
class ShippedTables : public GameTest {
protected:
    // Each test begins with the real tables loaded and the managers running, so its body can read
    // both at once.
    ShippedTables() { ModelGame::Start(); }

    // Looks only for the presence of each key and carries on after a miss, so one run lists all
    // the missing texts of a row.
    static void ExpectTranslated(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) EXPECT_TRUE(RefLanguage::cacheMap.contains(key)) << key;
    }

    /// No price of a ladder is more than about five times the one before it. Where research crosses a power of ten
    /// its formula takes a step of just over five whatever the table says, so "about" allows for that.
    static void ExpectSteady(const std::string& ladder, const std::vector<double>& prices) {
        constexpr double steepest = 5.6;
        // Starts at the second price, so a ladder with one price or none passes without a
        // comparison.
        for (std::size_t step = 1; step < prices.size(); ++step) {
            // Dividing by a price of 0 would give infinity and fail the check.
            if (prices[step - 1] <= 0) continue;  // free, as the first line is
            EXPECT_LE(prices[step] / prices[step - 1], steepest)
                << ladder << ": price " << step << " is " << prices[step] << " after " << prices[step - 1];
        }
    }
};

}  // namespace

TEST_F(ShippedTables, WorldsAndFloorsFitTheFormulas) {
    // With two factories in a world, the second's locked floor would make the first gift worth more than the world.
    ASSERT_EQ(RefWorld::cacheMap.size(), 3u);
    for (const auto& [id, world] : RefWorld::cacheMap) {
        // World 100 has factory 1, 101 has factory 2 and 102 has factory 3, each as both its first
        // and its last.
        EXPECT_EQ(world.StartFactory, id - 99);
        EXPECT_EQ(world.EndFactory, world.StartFactory);
        const RefMap& map = RefMap::cacheMap.at(world.StartFactory);
        // The enum value of the animal must match the row's own number, as the two are used side
        // by side.
        EXPECT_EQ(static_cast<int>(map.AnimalType), map.Index);
        EXPECT_EQ(map.AnimalTypeCount, WorldMgr::GetAnimalTypeCount(map.AnimalType));
    }

    ASSERT_EQ(RefFloor::cacheMap.size(), 30u);
    int expectedID = 0;
    for (const auto& [id, floor] : RefFloor::cacheMap) {
        SCOPED_TRACE(id);
        // Counting along with the rows shows that the ids run from 1 without a gap.
        EXPECT_EQ(id, ++expectedID);
        EXPECT_EQ(floor.NumFloor, id);
        // Ten floors to a factory: floor 10 gives 19 / 10 = 1, and floor 11 gives 20 / 10 = 2.
        EXPECT_EQ(floor.Factory, (id + 9) / 10);
        EXPECT_EQ(floor.ProductID, floor.Position());
        EXPECT_GE(floor.GrindRate, 1);
        // The first and the sixth floor of a factory take time to build. Floor 1 is the exception,
        // so that a new game can begin at once.
        if (floor.Position() == 1 || floor.Position() == 6) {
            EXPECT_EQ(floor.UnlockTime > 0, id != 1);
        }
    }
    EXPECT_EQ(RefFloor::cacheMap.at(30).GrindRate, 10);  // what the next step's first floor assumes

    // The code has its own constant for the speed at level 1, which must agree with the table.
    // From there on each level has to be faster than the last.
    EXPECT_EQ(RefProduceSpeed::cacheMap.at(1).Speed, FloorInfo::baseSpeed);
    for (int lv = 2; lv <= FactoryInfo::maxFloorLv; ++lv) {
        EXPECT_GT(RefProduceSpeed::cacheMap.at(lv).Speed, RefProduceSpeed::cacheMap.at(lv - 1).Speed);
    }

    // Before the first reborn the factor must be neutral.
    EXPECT_EQ(RefReborn::cacheMap.at(0).Profit, 1);
    int rung = 0;
    int lastTarget = 20;
    for (const auto& [index, row] : RefReborn::cacheMap) {
        EXPECT_EQ(index, rung++);
        // std::exchange stores the new target and returns the old one, so each row is compared
        // with the row before it, and the first with 20.
        EXPECT_GT(row.TargetFloor, std::exchange(lastTarget, row.TargetFloor));
    }
    // A target beyond the thirtieth floor would have no row in the floor table.
    EXPECT_LE(lastTarget, 30);
}

TEST_F(ShippedTables, ResearchAndExecutivesStayInRange) {
    std::map<ProfitType, std::map<int, float>> fullSums;  // by world
    for (const auto& [index, row] : RefUpgrade::cacheMap) {
        SCOPED_TRACE(row.Name);
        ExpectTranslated({row.Name, row.Desc});
        EXPECT_GE(row.Max, 1);
        // Adds up what each kind of bonus is worth with every line at its top level. Epic lines
        // are filed under world 0, because they count in all worlds.
        fullSums[row.ProfitType][row.WorldID] += row.Profit * row.Max;
        if (row.UpgradeType == UpgradeType::Epic) {
            EXPECT_EQ(row.WorldID, 0);
        } else {
            EXPECT_TRUE(RefWorld::cacheMap.contains(row.WorldID));
            // Estimates the power of ten that the price reaches at the top level. With a base of
            // 1000, a rate of 1 and 20 levels it is 17.2 + 3 = 20.2.
            EXPECT_LT(0.86 * row.GrindRate * row.Max + std::log10(row.BaseCost), 37);
        }
    }
    // Has to come before the loop below, whose square brackets would add a missing type to the map
    // and hide the gap.
    EXPECT_EQ(fullSums.size(), EnumValues<ProfitType>().size());
    for (const auto& [id, world] : RefWorld::cacheMap) {
        // Epic and world discounts are added together, and a total of 1 would make research free.
        // A world without such a line counts as 0.
        EXPECT_LT(fullSums[ProfitType::ResearchCost][0] + fullSums[ProfitType::ResearchCost][id], 1);
        EXPECT_LT(fullSums[ProfitType::GoldProduct][0] + fullSums[ProfitType::GoldProduct][id], 2.5);
    }

    std::map<CEOSkillType, float> skillSums;
    int building = 0;
    for (const auto& ceo : CEOMgr::Instance().infoList) {
        const RefCEO& row = *ceo->refCEO;
        ExpectTranslated({row.BuildingName, row.Desc});
        EXPECT_EQ(row.BuildingID, building);
        // The expected indexes are 1, 100, 200, 300 and so on, so only the first building departs
        // from the hundreds.
        EXPECT_EQ(row.Index, building == 0 ? 1 : building * 100);
        EXPECT_GT(row.Probability, 0);
        // A skill id without a row would leave the list shorter than the text it was read from.
        EXPECT_EQ(ceo->skillList.size(), Split(row.Skills, ',').size());
        for (const RefCEOSkill* skill : ceo->skillList) {
            ExpectTranslated({skill->Desc});
            // Assumes every executive at the top level, the most that the skills can add up to.
            skillSums[skill->CEOSkillType] += skill->Add * CEOInfo::maxLv;
        }
        ++building;
    }
    EXPECT_EQ(building, 5);
    EXPECT_EQ(skillSums.size(), EnumValues<CEOSkillType>().size());
    for (const auto& [type, sum] : skillSums) {
        // These three kinds add something. The others take a share away, and at -1 nothing would
        // be left of what they reduce.
        const bool raises =
            type == CEOSkillType::AwayTime || type == CEOSkillType::AwayProfit || type == CEOSkillType::Profits;
        EXPECT_TRUE(raises ? sum > 0 : sum < 0 && sum > -1) << EnumName(type);
    }
}

TEST_F(ShippedTables, EveryManagerCardCanBeWonAndLevelled) {
    const ManagerCardMgr& cards = ManagerCardMgr::Instance();
    // The model awards card 20 by its number, so the table has to keep it.
    EXPECT_NE(cards.GetCardInfo(20), nullptr);
    EXPECT_TRUE(cards.CanGetCard(true));
    std::set<int> targets;
    std::set<ManagerCardSkill> skills;
    for (const auto& [index, card] : cards.cardDic) {
        const RefManagerCard& row = *card->refCard;
        SCOPED_TRACE(row.Name);
        ExpectTranslated({row.Name});
        EXPECT_GT(index, 0);
        EXPECT_GT(row.Prob, 0);
        // A card that began at its top level could never be levelled.
        EXPECT_FALSE(card->IsMax());
        // Zero means that no floor awards the card, and any number of cards may have it. Other
        // counts must be unique, since insert() reports false for a repeat, and two cards would
        // then compete for one floor.
        EXPECT_TRUE(row.TargetCount == 0 || targets.insert(row.TargetCount).second);
        EXPECT_EQ(card->skillList.size(), Split(row.Skills, ',').size());
        for (const RefManagerCardSkill* skill : card->skillList) {
            ExpectTranslated({skill->Desc});
            skills.insert(skill->Skill);
        }
    }
    // Each of the ten kinds of skill appears on at least one card.
    EXPECT_EQ(skills.size(), 10u);
    for (const ManagerCardRarity rarity : EnumValues<ManagerCardRarity>()) {
        EXPECT_GE(cards.GetRarityList(rarity, true).size(), rarity <= ManagerCardRarity::Rare ? 2u : 1u);
    }

    std::map<ManagerCardRarity, int> topLevel;
    for (const auto& [index, row] : RefManagerCardLv::cacheMap) {
        // A counter starts at 0 for each rarity, so its levels must read 1, 2, 3 and so on, even
        // where the rows of several rarities are mixed.
        EXPECT_EQ(row.Level, ++topLevel[row.Rarity]);
        EXPECT_LT(row.Level, ManagerCardInfo::maxLv);  // at that level a card would be its own next level
        EXPECT_GT(row.Exp, 0);
    }
}

TEST_F(ShippedTables, GoodsAndGoalsCanAllBeHad) {
    for (const auto& [index, row] : RefBoost::cacheMap) EXPECT_EQ(row.Multiple, 2);
    for (const auto& [id, row] : RefShop::cacheMap) {
        EXPECT_EQ(row.UnLockType, UnLockType::Diamond);
        EXPECT_GT(row.Param, 0);
        // Goods other than time warps name a boost row in Value, which has to exist.
        EXPECT_TRUE(row.ItemType == ItemType::TimeWarp || RefBoost::cacheMap.contains(row.Value));
    }
    EXPECT_EQ(RefSpin::cacheMap.size(), 8u);  // the wheel's segments
    for (const auto& [index, row] : RefSpin::cacheMap)
        EXPECT_TRUE(row.Probability > 0 && row.RewardType != RewardType::Item);

    EXPECT_EQ(AchievementMgr::Instance().infoDic.size(), RefWorld::cacheMap.size());
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        ExpectTranslated({row.Desc});
        EXPECT_GT(row.Profit, 1);
        // The two count together: with a difficulty of 0.5 the condition must be at least 2.
        EXPECT_GE(row.Condition * row.Difficulty, 1);
        // Goes from the goal's world to its factory and on to the number of breeds there. A goal
        // for a higher product could not be met.
        EXPECT_LE(row.ProductID, RefMap::cacheMap.at(RefWorld::cacheMap.at(row.WorldID).StartFactory).AnimalTypeCount);
    }

    MissionType previous = MissionType::Null;
    for (const auto& [id, row] : RefMission::cacheMap) {
        SCOPED_TRACE(id);
        ExpectTranslated({row.Desc});
        EXPECT_GT(id, 0);
        // Compares enum values, so it relies on the scripted kinds standing next to each other in
        // MissionType.
        EXPECT_TRUE(row.MissionType >= MissionType::UnlockFactory && row.MissionType <= MissionType::ReachFloorAny);
        // Two missions in a row must differ in kind. The first is compared with Null and so
        // passes.
        EXPECT_NE(row.MissionType, std::exchange(previous, row.MissionType));
        // A factory is named for ReachFloor and for no other kind, and its condition may not
        // exceed the floors that a factory has.
        EXPECT_EQ(row.FactorId != 0, row.MissionType == MissionType::ReachFloor);
        EXPECT_TRUE(row.Condition > 0 && (row.FactorId == 0 || row.Condition <= FactoryMgr::maxFloorCount));
        EXPECT_GE(row.RewardValue, 2);
    }
}

TEST_F(ShippedTables, EveryTipComesBackToItsGroup) {
    std::multiset<TipGiftType> gifts;
    for (const auto& [index, row] : RefTipGift::cacheMap) {
        ExpectTranslated({row.Desc});
        gifts.insert(row.TipGiftType);
    }
    // No window handles a gift of type None, so one would block the column for good.
    EXPECT_EQ(gifts, (std::multiset{TipGiftType::Cash, TipGiftType::GoldProduct}));
    for (const auto& [index, row] : RefTipGuide::cacheMap) {
        ExpectTranslated({row.Desc});
        EXPECT_GT(row.Time, 0);
    }
    EXPECT_GE(RefTipNews::cacheMap.size(), 12u);
    for (const auto& [index, row] : RefTipNews::cacheMap) ExpectTranslated({row.Title, row.Desc});
}

// Its button only closes it, so the advice itself says which button leads to the farm, in the words of that button.
TEST_F(ShippedTables, TheFarmAdviceNamesTheButtonThatLeadsThere) {
    std::string farm;
    for (const auto& [index, row] : RefTipGuide::cacheMap) {
        if (row.TipGuideType == TipGuideType::Farm) farm = row.Desc;
    }
    const RefLanguage* advice = RefLanguage::cacheMap.Find(farm);
    const RefLanguage* button = RefLanguage::cacheMap.Find("Farm");
    // Both pointers are followed in the loop below, so the test has to stop here if either text is
    // missing.
    ASSERT_TRUE(advice && button);
    for (const LanguageId language : EnumValues<LanguageId>()) {
        // Looks for the exact wording: another capital letter or word ending in the advice fails
        // for that language.
        EXPECT_NE(advice->Column(language).find(button->Column(language)), std::string::npos) << EnumName(language);
    }
}

TEST_F(ShippedTables, PricesClimbSteadily) {
    std::vector<UpgradeInfo*> research = UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic);
    for (const auto& [id, world] : RefWorld::cacheMap)
        std::ranges::copy(UpgradeMgr::Instance().GetWorldList(id), std::back_inserter(research));
    // Shows that the two kinds of list together cover the whole table, so no line escapes the
    // check below.
    EXPECT_EQ(research.size(), RefUpgrade::cacheMap.size());
    for (UpgradeInfo* line : research) {
        std::vector<double> prices;
        // GetCost() gives the price of leaving the current level, so the levels are set one after
        // another. The top level is left out, as nothing can be bought there.
        for (int lv = 0; lv < line->refUpgrade->Max; ++lv) {
            line->SetLv(lv);
            prices.push_back(line->GetCost());
        }
        // Back to 0 before the next line, because the epic lines come first and their discount
        // would lower the prices of the lines after them.
        line->SetLv(0);
        ExpectSteady(line->refUpgrade->Name, prices);
    }

    // A line's unlock, its levels, then the next line's unlock, as a player who tops each line up meets them.
    std::vector<double> floorPrices;
    for (const auto& [id, row] : RefFloor::cacheMap) {
        // The first floor has none below it and enters the ladder with a price of 0.
        const RefFloor* below = RefFloor::cacheMap.Find(id - 1);
        floorPrices.push_back(below ? FactoryMgr::GetFloorUnlockCost(&row, below, 0) : 0);
        // The price grows in step with the level, so it at most doubles, from level 1 to 2. The
        // steep places are the joins between an unlock and the levels around it.
        for (int lv = 1; lv < FactoryInfo::maxFloorLv; ++lv)
            floorPrices.push_back(FactoryMgr::GetFloorUpgradeCost(&row, 0) * lv);
    }
    ExpectSteady("lines", floorPrices);

    for (const AnimalType kind : {AnimalType::Chicken, AnimalType::Cow, AnimalType::Sheep}) {
        // Taken by reference, since the loop below raises the level on the farm's own track to
        // read its prices.
        for (auto& [type, track] : FarmMgr::Instance().GetFramInfo()->GetAnimalInfo(kind)->upgradeDic) {
            std::vector<double> prices;
            for (track.Lv.SetValue(0); !track.IsMax(); track.Lv.SetValue(track.Lv.Value() + 1))
                prices.push_back(track.GetCost());
            ExpectSteady(EnumName(kind) + " pen, " + EnumName(type), prices);
        }
    }

    for (const auto& ceo : CEOMgr::Instance().infoList) {
        std::vector<double> prices;
        // Starts at 1, because level 0 is an executive who has not been hired yet.
        for (int lv = 1; lv < CEOInfo::maxLv; ++lv) {
            ceo->SetLv(lv);
            prices.push_back(ceo->GetCost());
        }
        ceo->SetLv(0);
        ExpectSteady(ceo->refCEO->BuildingName, prices);
    }

    std::map<ManagerCardRarity, std::vector<double>> pieces;
    // Each rarity gets a ladder of its own. In a single list the last level of one rarity would be
    // compared with the first of the next.
    for (const auto& [index, row] : RefManagerCardLv::cacheMap) pieces[row.Rarity].push_back(row.Exp);
    for (const auto& [rarity, ladder] : pieces) ExpectSteady(EnumName(rarity) + " cards", ladder);
}

TEST_F(ShippedTables, TheFirstThirtyFloorsKeepTheirPace) {
    std::ostringstream table;
    // The bot stops at floor 30 and writes its progress to the table, which is printed if a check
    // below fails.
    Bot bot({.untilFloor = 30}, table);
    bot.Play();
    SCOPED_TRACE(table.str());
    struct Pace {
        int floor;
        double earliest, latest;  // minutes
    };
    // Each range has two ends, so balancing that makes the game too quick fails as well: floor 10
    // may take neither 50 minutes nor 130, and floor 30 needs between 4 and 12 hours.
    for (const Pace& pace : {Pace{2, 0, 5}, {5, 0, 20}, {10, 60, 120}, {30, 4 * 60, 12 * 60}}) {
        // floorTimes is in seconds. at() throws for a floor that the bot never reached, so that
        // also fails the test.
        const double minutes = bot.floorTimes.at(pace.floor) / 60;
        EXPECT_TRUE(minutes >= pace.earliest && minutes <= pace.latest) << "floor " << pace.floor;
    }
    EXPECT_LE(bot.longestWait, 120) << "seconds without anything to buy in the first hour";
}

TEST_F(ShippedTables, TheGameCanBeClearedThroughTwoReborns) {
    std::ostringstream table;
    // No last floor is given, so the bot plays on until the game is cleared, with a reborn planned
    // in each of the first two steps.
    Bot({.rebornSteps = {0, 1}}, table).Play();
    // The clear raises the world level from 0 to 1, while the two reborns stay in the save.
    EXPECT_EQ(FactoryMgr::Instance().WorldLv(), 1);
    EXPECT_EQ(LocalSave::GetInt("RebornCount"), 2) << table.str();
}
