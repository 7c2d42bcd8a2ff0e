// Every switch of the configuration document and of the services' settings, in the position that the shipped files do
// not give it: the game starts, takes the value and plays on without an error.

#include <regex>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "framework/config/json_mgr.h"
#include "support/game_test.h"

namespace {

/// A save with every feature open and plenty to spend, so that random play reaches what the switches change.
constexpr std::string_view grownSave = R"(
    set Factory_1_Step int 1
    set Factory_2_Step int 1
    set 101_WorldUnlock int 1
    set 102_WorldUnlock int 1
    set 1_Floor_1 int 25
    set 1_Floor_2 int 12
    set 1_Floor_3 int 6
    set EggMatchChance int 5
    set Gold string 1e42
    set Diamond string 5000
)";

/// The same after reborns, with manager cards won and put to work.
constexpr std::string_view veteranSave = R"(
    set Factory_1_Step int 1
    set 101_WorldUnlock int 1
    set 1_Floor_1 int 25
    set 1_Floor_2 int 12
    set RebornCount int 3
    set 1_MgrCardIsUnlock int 1
    set 1_AssignFloorID int 1
    set 2_MgrCardIsUnlock int 1
    set 2_MgrCardLv int 3
    set Gold string 1e42
    set Diamond string 5000
)";

constexpr const char* document = "Json/Yolkmere.json";
constexpr const char* services = "SDKBundle/Settings.xml";
constexpr const char* outside = "";  // a service of the phone, which works or fails

/// One switch in its other position, and what it shows there.
struct Position {
    const char* name;
    const char* value;
    const char* file = document;
    const char* save = grownSave.data();
    const char* expect = "";    // playtest lines, after the start
    const char* reported = "";  // the errors that the game reports about it
};

void PrintTo(const Position& position, std::ostream* out) {
    *out << position.name << " " << position.value;
}

/// The shipped file with one value changed; the file must hold it.
std::string WithValue(const Position& position) {
    const std::string shipped = Assets::Read(position.file).value();
    const bool json = std::string_view(position.file).ends_with(".json");
    const std::regex pattern(json ? fmt::format(R"("{}": [^,\n]+)", position.name)
                                  : fmt::format(R"({}="[^"]*")", position.name));
    const std::string replacement = json ? fmt::format(R"("{}": {})", position.name, position.value)
                                         : fmt::format(R"({}="{}")", position.name, position.value);
    if (!std::regex_search(shipped, pattern))
        throw std::runtime_error(fmt::format("{} has no {}", position.file, position.name));
    return std::regex_replace(shipped, pattern, replacement);
}

std::string NameOf(const testing::TestParamInfo<Position>& test) {
    return std::string(test.param.name) + (test.param.save == veteranSave.data() ? "_veteran" : "");
}

class Switches : public GameTest, public testing::WithParamInterface<Position> {};

TEST_P(Switches, TheGamePlaysWithTheSwitchInItsOtherPosition) {
    const Position& position = GetParam();
    if (position.file == outside) {
        Play(fmt::format("service {} {}", position.name, position.value));
    } else {
        WriteAsset(position.file, WithValue(position));
    }
    Play(position.reported);
    Play(position.save);
    Play("start");
    Play(position.expect);
    if (position.file == document) {
        // A document's true is cached as "True".
        EXPECT_TRUE(
            EqualsIgnoringCase(JsonMgr::GetValue(fmt::format("DefaultValues.{}", position.name)), position.value));
    }
    Play("monkey 300");
}

// The shipped values, turned round; numbers go to a far but sensible value.
INSTANTIATE_TEST_SUITE_P(
    Document, Switches,
    testing::Values(Position{"AB_test_users", "0", document, "", "expect pref JoinABTName = Null"},
                    Position{"farm_build_enable", "false"}, Position{"tip_enable", "false"},
                    Position{"check_internet", "true"}, Position{"new_balance", "false"},
                    Position{"extra_upgrade_enable", "false"}, Position{"achievement_enable", "false"},
                    Position{"floor_prestige_enable", "false"}, Position{"floor_card_enable", "false"},
                    Position{"new_prestige_enable", "true"}, Position{"prestige_limit", "false"},
                    Position{"reborn_enable", "false"}, Position{"manager_card_enable", "false"},
                    // What the save already holds of a feature that is then switched off.
                    Position{"reborn_enable", "false", document, veteranSave.data()},
                    Position{"manager_card_enable", "false", document, veteranSave.data()},
                    Position{"interad_cd_enable", "true"}, Position{"floor2_new_cost_enable", "true"},
                    Position{"new_world_tip_enable", "false"},
                    // Every feature is open from the first start.
                    Position{"features_limit_enable", "false", document, "",
                             "expect visible BtnShop\n expect visible BtnUpgrade\n expect visible BtnAchievement"},
                    Position{"new_map_enable", "false"}, Position{"floor_unlock_cost_mul", "3"},
                    Position{"ad_reward_mul", "1"}, Position{"farm_animal_building_enable", "false"},
                    Position{"new_farm_enable", "false"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(Services, Switches,
                         testing::Values(Position{"enableFPS", "true", services, grownSave.data(),
                                                  "wait 1.1\n expect visible FrameRate/Text"},
                                         Position{"enableOpenIntervalTime", "false", services},
                                         Position{"enableDevMode", "true", services, grownSave.data(),
                                                  "expect visible ConsentForm"},
                                         Position{"enableBanner", "true", services, grownSave.data(),
                                                  "expect visible ServiceOverlay/Banner"},
                                         Position{"ZTLogLevel", "ERROR", "ZTSDKBundle.xml"}),
                         NameOf);

// A phone without advertisements, cloud, network, analytics (so without the document), consent, notifications, review
// or vibration.
INSTANTIATE_TEST_SUITE_P(Phone, Switches,
                         testing::Values(Position{"ads", "down", outside}, Position{"cloud", "down", outside},
                                         Position{"network", "down", outside},
                                         Position{"analytics", "down", outside, grownSave.data(), "",
                                                  "expect error \"Could not resolve all Firebase dependencies\"\n"
                                                  "expect error \"Failed to initialize the Facebook SDK\""},
                                         Position{"consent", "down", outside, grownSave.data(), "",
                                                  "expect error \"Failed to gather consent\""},
                                         Position{"notifications", "down", outside},
                                         Position{"review", "down", outside}, Position{"haptics", "down", outside}),
                         NameOf);

}  // namespace
