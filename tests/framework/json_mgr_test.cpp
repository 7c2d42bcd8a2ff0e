/*
 * Checks how the built-in values, the values cached in the save, the configuration document and an
 * assigned test group combine into the settings that the game reads. Restart plays the part of a
 * new run: it sets the group, resets the fields of the shared singleton and calls Init, which has
 * to come before ReadyJson. The tests then look at the fields, at the saved keys and at how often
 * the callback ran.
 */
#include "framework/config/json_mgr.h"

#include "framework/save/local_save.h"
#include "platform/local/local_platform.h"
#include "support/game_test.h"

namespace {

// Group B gives its values as strings, so a test with it also covers reading "TRUE" as a bool and
// "2" as a number.
constexpr std::string_view document = R"({
    "DefaultValues": {"check_internet": false, "ad_reward_mul": 0.5, "panel_size": 2},
    "ABtests": {"A": {"tip_enable": false}, "B": {"check_internet": "TRUE", "ad_reward_mul": "2"}}})";

class Configuration : public GameTest {
protected:
    /// Starts over from the save, as a new run does, with the group that the analytics service assigns.
    void Restart(const std::string& assignedGroup) {
        platform::Local().analytics.SetRemoteValue("JoinPanel", assignedGroup);
        platform::Local().analytics.Start(platform::AnalyticsChannel::Product, [](bool) {});
        Play("wait 0.2");
        // The singleton outlives a restart, so without this reset a value left by the earlier run
        // could pass for one read from the save.
        info = {};
        json.Init([this] { ++callbacks; });
    }

    JsonMgr& json = JsonMgr::Instance();
    JsonInfo& info = json.jsonInfo;
    int callbacks = 0;
};

TEST_F(Configuration, TheAssignedGroupOverridesTheDefaultsAndIsKeptForGood) {
    Restart("B");
    EXPECT_EQ(info.ad_reward_mul, 0.666f);
    json.ReadyJson(document);
    EXPECT_EQ(callbacks, 1);
    Play("expect pref JoinABTName = ABtests.B\nexpect pref DefaultValues.check_internet_CurKey = TRUE");

    // The service now says A, but the saved B wins: ad_reward_mul becomes B's 2 and not the
    // default 0.5, and tip_enable stays true where A would turn it off.
    Restart("A");
    EXPECT_TRUE(info.check_internet) << "cached";
    json.ReadyJson(document);
    EXPECT_EQ(info.ad_reward_mul, 2);
    EXPECT_TRUE(info.tip_enable);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Configuration, WithoutAnAssignmentTheChoiceStaysOpen) {
    Restart("");
    json.ReadyJson(document);
    EXPECT_EQ(info.ad_reward_mul, 0.5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(LocalSave::HasKey("JoinABTName"));
}

TEST_F(Configuration, APlayerOutsideTheTestGetsOnlyTheDefaultsAndNoCallback) {
    Restart("B");
    json.ReadyJson(R"({"DefaultValues": {"AB_test_users": 0}, "ABTests": {"B": {"tip_enable": false}}})");
    Restart("B");
    // Even with AB_test_users at 100 the saved "Null" stands, so B's multiplier of 2 is not used
    // and the default 0.5 applies.
    json.CoverData("DefaultValues.AB_test_users", "100");
    json.ReadyJson(document);
    EXPECT_EQ(json.JoinABTName(), "Null");
    EXPECT_EQ(info.ad_reward_mul, 0.5f);
    EXPECT_TRUE(info.tip_enable);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Configuration, BadDocumentsAndBadValuesChangeNothing) {
    Restart("A");
    Play(R"(
        expect error "not a JSON object"
        expect error "Not found value---DefaultValues"
        expect error "Can't find key: surprise"
        expect error "0,5 Error:"
    )");
    // Of these four only {} is a whole JSON object, and it lacks DefaultValues; the others are
    // empty, an array, and cut off before the last brace.
    for (const char* text : {"", "[1]", "{}", R"({"DefaultValues": {"tip_enable": false})"}) json.ReadyJson(text);
    json.ReadyJsonTimeOut(document);
    // Each member is judged alone: an unknown key, a number with a decimal comma and a 0 given for
    // a bool are passed over, while new_balance is taken.
    json.ReadyJson(
        R"({"DefaultValues": {"surprise": 1, "ad_reward_mul": "0,5", "tip_enable": 0, "new_balance": false}})");
    EXPECT_TRUE(info.tip_enable);
    EXPECT_EQ(info.ad_reward_mul, 0.666f);
    EXPECT_EQ(JsonMgr::GetValue("DefaultValues.ad_reward_mul"), "0.666");
    EXPECT_FALSE(info.new_balance) << "the good member still applies";
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Configuration, DamagedCachedValuesReadAsTheBuiltInOnesAndAreMended) {
    LocalSave::SetString("DefaultValues.ad_reward_mul_CurKey", "junk");
    LocalSave::SetString("DefaultValues.tip_enable_CurKey", "");
    LocalSave::SetString("DefaultValues.floor_unlock_cost_mul_CurKey", "2");
    Restart("A");
    EXPECT_EQ(info.ad_reward_mul, 0.666f);
    EXPECT_TRUE(info.tip_enable);
    EXPECT_EQ(info.floor_unlock_cost_mul, 2);
    EXPECT_EQ(JsonMgr::GetValue("DefaultValues.ad_reward_mul"), "0.666");
    EXPECT_EQ(JsonMgr::GetValue("DefaultValues.tip_enable"), "true");
}

}  // namespace
