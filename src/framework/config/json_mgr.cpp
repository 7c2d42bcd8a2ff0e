/*
 * Turns texts into the fields of jsonInfo and caches each accepted text in the local save. Init
 * comes first: it sets the key of the stored group name, then applies the cached texts or the
 * built-in defaults. ReadyJson lays the document's default values over these and the values of the
 * player's test group last, so that the group wins. The paths meet in CoverData, which finds the
 * switch by name in one table and saves only what parsed.
 */
#include "framework/config/json_mgr.h"

#include <algorithm>
#include <variant>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/config/json_node.h"
#include "framework/save/local_save.h"
#include "framework/tools/util.h"
#include "platform/analytics_service.h"
#include "platform/device_service.h"
#include "platform/platform.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr std::string_view defaultsName = "DefaultValues";
constexpr std::string_view defaultsPrefix = "DefaultValues.";
constexpr std::string_view outsideTest = "Null";

// The type of the member pointer picks the overload of TextOf, Assign and Fits that handles the
// field.
struct Switch {
    std::string_view name;
    std::variant<bool JsonInfo::*, float JsonInfo::*> field;
};

// CoverData sets only the fields listed here, each under the exact name that the document uses.
constexpr Switch switches[] = {
    {"AB_test_users", &JsonInfo::AB_test_users},
    {"farm_build_enable", &JsonInfo::farm_build_enable},
    {"tip_enable", &JsonInfo::tip_enable},
    {"check_internet", &JsonInfo::check_internet},
    {"new_balance", &JsonInfo::new_balance},
    {"extra_upgrade_enable", &JsonInfo::extra_upgrade_enable},
    {"achievement_enable", &JsonInfo::achievement_enable},
    {"floor_prestige_enable", &JsonInfo::floor_prestige_enable},
    {"floor_card_enable", &JsonInfo::floor_card_enable},
    {"new_prestige_enable", &JsonInfo::new_prestige_enable},
    {"prestige_limit", &JsonInfo::prestige_limit},
    {"reborn_enable", &JsonInfo::reborn_enable},
    {"manager_card_enable", &JsonInfo::manager_card_enable},
    {"interad_cd_enable", &JsonInfo::interad_cd_enable},
    {"floor2_new_cost_enable", &JsonInfo::floor2_new_cost_enable},
    {"new_world_tip_enable", &JsonInfo::new_world_tip_enable},
    {"features_limit_enable", &JsonInfo::features_limit_enable},
    {"new_map_enable", &JsonInfo::new_map_enable},
    {"floor_unlock_cost_mul", &JsonInfo::floor_unlock_cost_mul},
    {"ad_reward_mul", &JsonInfo::ad_reward_mul},
    {"farm_animal_building_enable", &JsonInfo::farm_animal_building_enable},
    {"new_farm_enable", &JsonInfo::new_farm_enable},
};

std::string KeyOf(std::string_view name) {
    return std::string(defaultsPrefix).append(name);
}

std::string TextOf(bool value) {
    return value ? "true" : "false";
}
std::string TextOf(float value) {
    return NumberText(value);
}

// Text other than true or false, such as "1" or an empty one, leaves the field as it was.
bool Assign(bool& field, const std::string& text) {
    const bool on = EqualsIgnoringCase(Trim(text), "true");
    if (!on && !EqualsIgnoringCase(Trim(text), "false")) return false;
    field = on;
    return true;
}

bool Assign(float& field, const std::string& text) {
    float value = 0;
    if (!Util::TryFloatParse(text, value)) return false;
    field = value;
    return true;
}

/// Whether the text is a value of the field's type, without a word in the log.
bool Fits(bool JsonInfo::*, const std::string& text) {
    bool ignored = false;
    return Assign(ignored, text);
}
bool Fits(float JsonInfo::*, const std::string& text) {
    return ParseFloat(text).has_value();
}

std::optional<JsonNode> ParseDocument(std::string_view json) {
    auto document = JsonNode::Parse(json);
    if (!document) Log::Error("【JsonMgr】the configuration document is not a JSON object");
    return document;
}

}  // namespace

void JsonMgr::Init(std::function<void()> onReady) {
    callback = std::move(onReady);
    m_abtName.SetKey(std::string(JOIN_ABT_NAME_KEY), "");
    const JsonInfo builtIn;
    for (const Switch& entry : switches) {
        InitData(KeyOf(entry.name), std::visit([&](auto field) { return TextOf(builtIn.*field); }, entry.field));
    }
}

void JsonMgr::ReadyJson(std::string_view json) {
    Log::Info("【JsonMgr】Read");
    const auto document = ParseDocument(json);
    if (!document) return;
    CheckJToken(defaultsName, document->Find(defaultsName), [this](const JsonNode& node) { SaveJToken(node); });
    // Asked only after the defaults are applied, since the draw reads AB_test_users, which the
    // document may have just set.
    if (!TakesPartInTest()) return;

    const JsonNode* groups = document->Find("ABtests");
    if (!groups) groups = document->Find("ABTests");
    if (!groups) return Log::Warning("JSON:Not Found---ABtests");
    ABTGroup(*groups);
    // Also runs when the player was given no group.
    if (callback) callback();
}

void JsonMgr::ReadyJsonTimeOut(std::string_view json) {
    Log::Info("【JsonMgr】OutTime");
    const auto document = ParseDocument(json);
    if (!document) return;
    CheckJToken(defaultsName, document->Find(defaultsName), [this](const JsonNode& defaults) {
        for (const JsonNode& member : defaults.members) {
            if (member.name == "ios_fs" || member.name == "ios_rv") CoverData(member.path, member.text);
        }
    });
}

// The switch is looked up without the prefix, but the text is saved under the key as given. Pass
// "DefaultValues.tip_enable", not "tip_enable": the bare name would set the same field but cache
// the text where Init does not look.
void JsonMgr::CoverData(const std::string& key, const std::string& value) {
    const std::string name = key.substr(key.starts_with(defaultsPrefix) ? defaultsPrefix.size() : 0);
    // No switch has this name, so without this line it would be logged as an error.
    if (name == "panel_size") return;
    const Switch* entry = std::ranges::find(switches, name, &Switch::name);
    if (entry == std::end(switches)) return Log::Error("Can't find key: {}", name);
    if (std::visit([&](auto field) { return Assign(jsonInfo.*field, value); }, entry->field)) {
        LocalSave::SetString(GetSaveKey(key), value);
    }
}

// The key must start with "DefaultValues.", as its first 14 characters are cut off unchecked.
void JsonMgr::InitData(const std::string& key, const std::string& defaultValue) {
    const std::string cached = LocalSave::GetString(GetSaveKey(key), defaultValue);
    const Switch* entry =
        std::ranges::find(switches, std::string_view(key).substr(defaultsPrefix.size()), &Switch::name);
    // An unknown name must be caught first, since it has no entry to visit; CoverData then logs
    // it.
    if (entry == std::end(switches) || std::visit([&](auto field) { return Fits(field, cached); }, entry->field))
        return CoverData(key, cached);
    constexpr std::size_t shownText = 40;
    Log::Warning(R"(The saved setting "{}" cannot be "{}" and is read as {})", GetSaveKey(key),
                 cached.substr(0, shownText), defaultValue);
    // This also overwrites the unreadable text in the save, so the next start does not meet it
    // again.
    CoverData(key, defaultValue);
}

std::string JsonMgr::GetSaveKey(const std::string& key) {
    return Format("{0}_{1}", key, CUR_KEY);
}

std::string JsonMgr::GetValue(const std::string& key) {
    return LocalSave::GetString(GetSaveKey(key));
}

void JsonMgr::CheckJToken(std::string_view name, const JsonNode* node,
                          const std::function<void(const JsonNode&)>& doneCallBack) {
    if (!node) return Log::Error("JSON:Not found value---{}", name);
    doneCallBack(*node);
}

void JsonMgr::SaveJToken(const JsonNode& node) {
    for (const JsonNode& member : node.members) CoverData(member.path, member.text);
}

// A member's path here is like "ABtests.B.tip_enable", so the key is rebuilt from the name as
// "DefaultValues.tip_enable", the same entry that the default uses.
void JsonMgr::SaveABTValue(const JsonNode& group) {
    for (const JsonNode& member : group.members) CoverData(KeyOf(member.name), member.text);
}

// Rolls only while the player is undecided. With AB_test_users at 30, a roll of 31 to 100 stores
// "Null", which ends the rolling, and 1 to 30 lets the player in. One who is let in but given no
// group stays undecided and rolls again with the next document.
bool JsonMgr::TakesPartInTest() {
    if (JoinABTName().empty() && jsonInfo.AB_test_users < static_cast<float>(Random::RangeInclusive(1, 100))) {
        SetJoinABTName(std::string(outsideTest));
        Log::Info("can't Join");
    }
    return JoinABTName() != outsideTest;
}

void JsonMgr::ABTGroup(const JsonNode& groups) {
    if (!JoinABTName().empty()) {
        // The whole path is compared, such as "ABtests.B". If the document no longer has that
        // group, the player keeps the name and gets no group values.
        const auto stored = std::ranges::find(groups.members, JoinABTName(), &JsonNode::path);
        if (stored != groups.members.end()) SaveABTValue(*stored);
    } else if (const JsonNode* group = RandomAB(groups)) {
        SetJoinABTName(group->path);
        ZTAdMgr::TrackEvent(Format("JoinPanel:{0}", platform::Device().AppVersion() + ":" + group->name));
        Log::Info("【JoinPanel_{0}_Panel】", JoinABTName());
        SaveABTValue(*group);
    }
}

// The result points into the document and must not outlive it. It is null when the service names
// no group, or one that the document lacks.
const JsonNode* JsonMgr::RandomAB(const JsonNode& groups) {
    // The analytics service deals the players out to the groups.
    const std::string assigned = platform::Analytics().RemoteValue("JoinPanel");
    return assigned.empty() ? nullptr : groups.Find(assigned);
}
