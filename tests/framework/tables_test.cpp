/*
 * Loads tab-separated reference tables into typed rows and turns amounts into text with unit
 * suffixes taken from such a table. A test writes its table as an asset or uses the shipped one,
 * announces the errors to come through Play, and then calls RefDataMgr::LoadGeneric. The rows land
 * in the row type's static cacheMap, from which AcNumMgr takes its suffixes too, so the units have
 * to be loaded before an amount is formatted.
 */
#include <gmock/gmock.h>

#include <limits>

#include "framework/data/d2_table_mgr.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/data/ref_units.h"
#include "framework/shared_enums.h"
#include "framework/tools/ac_num_mgr.h"
#include "support/game_test.h"

namespace {

struct RefPen : RefTable<RefPen> {
    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const RefLine& cells, int lineNumber) override {
        // The getters below take just a column name, so the row has to reach the base first.
        RefBase::LoadByLine(cells, lineNumber);
        // Locals fix the order of these three reads; as call arguments they would run, and report
        // errors, in an unspecified order.
        const int count = GetInt("Count");
        const float rate = GetFloat("Rate");
        const bool open = GetBool("Open");
        summary = Format("{0} {1} {2} {3} {4}", GetString("Name"), count, rate, open,
                         EnumName(GetEnum<AnimalType>("Animal")));
    }

    std::string summary;
};

using Tables = GameTest;

TEST_F(Tables, CellsAreReadLenientlyAndBadRowsAreDroppedAlone) {
    // Id is the key although Name comes first. The later row with Id 1 replaces the earlier one,
    // while a repeated Name drops its row even though Id 4 is new. Unreadable numbers become 0,
    // but Horse, no AnimalType, costs the whole row.
    WriteAsset("refdata/pen.txt",
               "About pens\r\n\n"
               "Name\t Id \tCount\tRate\tOpen\tAnimal\r\n"
               "replaced\t1\t1\t1\ttrue\tCow\r\n"
               "short\t2\n \t \n"
               "sloppy\t3\t12abc\t1,5\tmaybe\tchicken\tspare\n"
               "short\t4\t4\t4\ttrue\tCow\n"
               "horse\t5\t5\t5\ttrue\tHorse\n"
               "alone\n"
               " later \t1\t2.5\t2.5e1\tTRUE\tSheep");
    Play(R"(
        expect error "1,5 Error:"
        expect error "第5行第Open列数据填写错误: maybe"
        expect error "duplicate key, name: pen, key: short, line: 7"
        expect error Horse
        expect error "pen表第6行解析错误"
        expect error "这是一个空行,表:pen , 行:9"
        expect error "error RefPen key:5"
    )");
    RefDataMgr::LoadGeneric(RefPen::cacheMap);

    std::vector<std::string> rows;
    for (const auto& [id, row] : RefPen::cacheMap) rows.push_back(Format("{0}: {1}", id, row.summary));
    EXPECT_THAT(
        rows, testing::ElementsAre("1: later 0 25 True Sheep", "2: short 0 0 False 0", "3: sloppy 0 0 False Chicken"));
    EXPECT_EQ(RefPen::GetRef(5), nullptr);
}

TEST_F(Tables, AMissingFileOrHeaderLeavesTheTableEmpty) {
    Play("expect error \"Failed Load_RefData from refdata/pen\"\nexpect error \"fieldCnt null\"");
    RefDataMgr::LoadGeneric(RefPen::cacheMap);
    EXPECT_TRUE(RefPen::cacheMap.empty());
    EXPECT_TRUE(D2TableMgr::LoadTableByText("pen", "About\n\r\nId\tName\n1\tx\n", 2, 3).empty());
}

TEST_F(Tables, AmountsGetTheShippedSuffixes) {
    RefDataMgr::LoadGeneric(RefUnits::cacheMap);
    // The unit is chosen before rounding, so 999999 becomes 999.999K and prints as 1000K. 1.5e308
    // is 150 times 1000^102, 97 units past aa (1000^5), and 97 = 3 * 26 + 19 gives dt.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},           {998.5, "999"}, {1000, "1K"},     {1500, "1.5K"},     {999999, "1000K"},
        {1234567, "1.23M"}, {1e15, "1aa"},  {-5000, "-5000"}, {1.5e308, "150dt"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(AcNumMgr::ACNum(amount), text);
    EXPECT_EQ(AcNumMgr::ACNum(12.34, true), "12.3");
    EXPECT_EQ(AcNumMgr::ACNum(12345, false, 5), "12345");
    EXPECT_EQ(AcNumMgr::ACNumToRound(2500), "3K");
    EXPECT_EQ(AcNumMgr::GetNumToUnit(1000), "");
    EXPECT_EQ(AcNumMgr::GetNumToUnit(1001), "K");
    EXPECT_EQ(AcNumMgr::GetNumToUnit(std::numeric_limits<double>::infinity()), "");
}

TEST_F(Tables, AGapInTheUnitsAndTheirLastRowGiveNoSuffix) {
    WriteAsset("refdata/units.txt", "Units\nUnitsID\tPart\n0\tK\n2\tB\n3\tT\n4\tQ\n");
    Play("expect error \"error RefUnits key:1\"");
    RefDataMgr::LoadGeneric(RefUnits::cacheMap);
    // 2e6 is divided by 1000 twice and then needs row 1, which the table lacks: the 2 remains,
    // without a suffix.
    EXPECT_EQ(AcNumMgr::ACNum(2e6), "2");
    EXPECT_EQ(AcNumMgr::ACNum(2e9), "2B");
    EXPECT_EQ(AcNumMgr::ACNum(2e12), "2");
}

}  // namespace
