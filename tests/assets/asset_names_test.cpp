// Every asset that a template, a table or the code names is shipped, and every shipped template, sprite and score
// loads.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "economy/cards/manager_card_mgr.h"
#include "economy/executives/ceo_info.h"
#include "economy/factories/factory_mgr.h"
#include "economy/factories/floor_info.h"
#include "economy/tables/ref_achievement.h"
#include "economy/tables/ref_boost.h"
#include "economy/tables/ref_ceo.h"
#include "economy/tables/ref_manager_card.h"
#include "economy/tables/ref_manager_card_skill.h"
#include "economy/tables/ref_map.h"
#include "economy/tables/ref_shop.h"
#include "economy/tables/ref_tip_guide.h"
#include "economy/tables/ref_upgrade.h"
#include "economy/tables/ref_world.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/render/model/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "farm/model/ref_farm_animal.h"
#include "framework/config/json_mgr.h"
#include "minigames/egg_shot/ref_egg_shot_level.h"
#include "support/game_test.h"
#include "support/shipped_assets.h"

namespace fs = std::filesystem;

namespace {

/// A text of the code as part of a regular expression: what it gives at run time in place of "{0}" is unknown.
std::string PatternOf(std::string_view text) {
    std::string pattern;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') {
            // A brace counts as a placeholder when a closing one follows; a lone brace falls
            // through and is escaped like other text. Moving `at` to the closing brace lets the
            // loop go on just behind it, so "ui/Win_{0}" becomes "ui/Win_.+".
            const auto close = text.find('}', at);
            if (close != text.npos) {
                pattern += ".+";
                at = close;
                continue;
            }
        }
        // Without the backslash a full stop or a bracket in a name would act as an operator, and
        // "a.b" would also match "axb".
        if (std::string_view("\\^$.|?*+()[]{}").find(text[at]) != std::string_view::npos) pattern += '\\';
        pattern += text[at];
    }
    return pattern;
}

// ---- the code, read as text

/// One source file with its comments blanked out, and its string literals.
struct Source {
    std::string path;
    // Blanking leaves the length unchanged, so the offsets in `literals` and those passed to Where
    // count in this same text. String literals stay in it.
    std::string text;

    struct Literal {
        std::size_t begin, end;  // of the whole literal, quotes included
        // Without the quotes. Of an escape the backslash is dropped and the next character kept,
        // so \" gives a plain quote.
        std::string value;
    };
    std::vector<Literal> literals;
};

Source ReadSource(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream content;
    content << stream.rdbuf();
    Source source{fs::relative(file, PROJECT_FOLDER).generic_string(), std::move(content).str(), {}};

    std::string& text = source.text;
    // Where `piece` next ends, or the end of the text.
    const auto endOf = [&](std::string_view piece, std::size_t from) {
        // A piece that is missing, such as the line break after a comment on the last line, counts
        // as ending with the text, so callers never compute with npos.
        const auto found = text.find(piece, from);
        return found == text.npos ? text.size() : found + piece.size();
    };
    // One pass handles comments, characters and strings together, because each can contain the
    // start of another: a "//" inside a string is no comment, and a quote inside a comment opens
    // no string. Each branch leaves `at` on the last character it consumed.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "//") == 0) {
            // `end` is the index of the line break itself, which is kept because Where counts line
            // breaks.
            const auto end = endOf("\n", at) - 1;
            std::fill_n(text.begin() + std::ptrdiff_t(at), end - at, ' ');
            at = end;
        } else if (text.compare(at, 2, "/*") == 0) {
            const auto end = endOf("*/", at);
            std::fill_n(text.begin() + std::ptrdiff_t(at), end - at, ' ');
            at = end - 1;
        } else if (text[at] == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])))) {
            // The search for the closing quote starts behind the character: two places on for 'a',
            // three for '\'', whose escaped quote would otherwise be taken as the end. Skipping
            // the whole character also keeps '"' from opening a string.
            at = endOf("'", at + (text[at + 1] == '\\' ? 3 : 2)) - 1;  // a character, not a digit separator
        } else if (text[at] == '"' && at > 0 && text[at - 1] == 'R') {
            // A raw string ends at its own delimiter: R"x( is closed by )x", and plain quotes in
            // between mean nothing. Raw strings are stepped over and not added to the literals.
            const auto open = std::min(text.find('(', at), text.size());
            at = endOf(")" + text.substr(at + 1, open - at - 1) + "\"", open) - 1;
        } else if (text[at] == '"') {
            Source::Literal literal{at, 0, {}};
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                // The character after a backslash is taken unseen, so an escaped quote does not
                // end the literal.
                if (text[at] == '\\') ++at;
                if (at < text.size()) literal.value += text[at];
            }
            literal.end = at + 1;
            source.literals.push_back(std::move(literal));
        }
    }
    return source;
}

// The folder is read on the first call and kept for the rest of the run. The views that Arguments
// cuts out of these texts therefore stay valid.
const std::vector<Source>& GameSources() {
    static const std::vector<Source> sources = [] {
        std::vector<Source> read;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PROJECT_FOLDER) / "src")) {
            const std::string extension = entry.path().extension().string();
            if (extension == ".cpp" || extension == ".h") read.push_back(ReadSource(entry.path()));
        }
        return read;
    }();
    return sources;
}

/// A place in the code that names an asset, with what it is expected to match.
struct Naming {
    std::string where;  // file:line
    // A regular expression that has to match the whole name, as the test uses regex_match. An open
    // beginning or end must be spelled out as ".*".
    std::string pattern;
};

std::string Where(const Source& source, std::size_t offset) {
    return fmt::format("{}:{}", source.path,
                       std::count(source.text.begin(), source.text.begin() + std::ptrdiff_t(offset), '\n') + 1);
}

/// Whether the literal after `previous` is the path of a node: Get<Image>("UI/icon"), At("UI/bar").
bool IsNodePath(const std::string& text, std::size_t previous) {
    // A node path is expected as the first argument, directly behind the opening bracket. Position
    // 0 is refused because the character before the bracket is read next.
    if (previous == text.npos || text[previous] != '(' || previous == 0) return false;
    if (text[previous - 1] == '>') return true;
    // Walks back over the letters before the bracket to find the name of the call: in
    // node->At("UI/bar") it stops at '>' and leaves "At". If letters reach back to the start of
    // the text, npos + 1 wraps round to 0.
    const auto start = text.find_last_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_", previous - 1) + 1;
    const std::string_view call(text.data() + start, previous - start);
    return call == "At" || call == "Find" || call == "Child";
}

/// The literals of the code whose first folder is one of the assets': "Prefab/Box/carton", "ui/Win_{0}",
/// "Blocks/" + kind. A literal that is joined to more text only has to begin, or end, a shipped name.
std::vector<Naming> LiteralPaths() {
    std::vector<Naming> found;
    for (const Source& source : GameSources()) {
        for (const Source::Literal& literal : source.literals) {
            const std::string& value = literal.value;
            const auto slash = value.find('/');
            // Blanks and colons mark messages and other text that is not a path. What remains must
            // start with a known folder, so "Prefab/Box/carton" is judged by "Prefab".
            if (slash == value.npos || value.find_first_of(" \t\n:") != value.npos ||
                !AssetFolders().contains(value.substr(0, slash))) {
                continue;
            }
            // Looks past blanks and line breaks on both sides, as a '+' may stand on another line
            // than the literal. Blanked comments are passed over in the same way.
            const auto next = source.text.find_first_not_of(" \t\n", literal.end);
            const auto previous = source.text.find_last_not_of(" \t\n", literal.begin - 1);
            const bool joinedAfter = next != source.text.npos && source.text[next] == '+';
            const bool joinedBefore = previous != source.text.npos && source.text[previous] == '+';
            // "UI/..." can name a sprite or a node below another node, and the text alone does not
            // tell which. The call around it decides.
            if (IsNodePath(source.text, previous)) continue;
            std::string pattern = PatternOf(value);
            // "Blocks/" + kind becomes "Blocks/.*". A literal that ends in a slash is left open
            // even without a '+', since a folder by itself is not the name of an asset.
            if (joinedAfter || value.ends_with('/')) pattern += ".*";
            if (joinedBefore) pattern.insert(0, ".*");
            found.push_back({Where(source, literal.begin), pattern});
        }
    }
    return found;
}

/// The text between the brackets of a call that starts at `open`, split at its commas.
std::vector<std::string_view> Arguments(std::string_view text, std::size_t open) {
    std::vector<std::string_view> arguments;
    // `open` must be the index of the opening bracket: that first character raises the depth to 1,
    // and the scan ends when the depth is back at 0.
    int depth = 0;
    bool quoted = false;
    std::size_t start = open + 1;
    for (std::size_t at = open; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            if (c == '\\') ++at;
            if (c == '"') quoted = false;
            continue;
        }
        if (c == '"') quoted = true;
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        // Commas at depth 1 belong to this call, deeper ones to a nested call or list: (a, f(b,
        // c)) gives "a" and "f(b, c)". The closing bracket ends the last argument.
        if ((c == ',' && depth == 1) || depth == 0) {
            arguments.push_back(Trim(text.substr(start, at - start)));
            start = at + 1;
        }
        if (depth == 0) break;
    }
    // Empty brackets yield one empty piece, which would otherwise count as an argument given.
    if (arguments.size() == 1 && arguments[0].empty()) arguments.clear();
    return arguments;
}

/// What an argument of a call can give: a literal, a choice between literals, a formatted literal or literals joined
/// to other values. Empty when nothing of it is known.
std::string PatternOfArgument(std::string_view argument) {
    // Gives a pattern when the text is one literal from end to end. A further quote inside means
    // several joined literals, as in "a" + x + "b", and these are left to the code below.
    const auto onlyLiteral = [](std::string_view text) -> std::optional<std::string> {
        text = Trim(text);
        for (const std::string_view call : {"Format(", "fmt::format("}) {
            // Of a format call the text up to its first comma is kept, so Format("Win_{0}", id) is
            // read as "Win_{0}" and PatternOf opens the placeholder.
            if (text.starts_with(call)) text = Trim(text.substr(call.size(), text.find(',') - call.size()));
        }
        if (text.size() < 2 || text.front() != '"' || text.back() != '"' ||
            text.substr(1, text.size() - 2).find('"') != text.npos) {
            return std::nullopt;
        }
        return PatternOf(text.substr(1, text.size() - 2));
    };
    if (auto whole = onlyLiteral(argument)) return *whole;

    // cond ? "a" : "b"
    if (const auto question = argument.find(" ? "); question != argument.npos) {
        const auto colon = argument.find(" : ", question);
        const auto yes = onlyLiteral(argument.substr(question + 3, colon - question - 3));
        const auto no = colon == argument.npos ? std::nullopt : onlyLiteral(argument.substr(colon + 3));
        if (yes && no) return "(" + *yes + "|" + *no + ")";
        return {};
    }

    // "a/" + name
    std::string pattern;
    bool known = false;
    // Parts that are not literals become ".*", and neighbouring ones share a single ".*":
    // "conveyor_" + a + b gives "conveyor_.*".
    for (const std::string_view part : Split(argument, '+')) {
        if (auto literal = onlyLiteral(part)) {
            pattern += *literal;
            known = true;
        } else if (!pattern.ends_with(".*")) {
            pattern += ".*";
        }
    }
    // A pattern of ".*" alone would match any name, so it is reported as unknown.
    return known ? pattern : std::string{};
}

/// A function that takes the name of an asset, and how it makes the asset's path.
struct Lookup {
    std::string_view call;
    // The text around the markers goes into the regular expression as it stands, which is how "/?"
    // makes a slash optional.
    std::string_view path;  // "{0}" stands for the first argument's pattern, "{1}" for the second's
    // Written as they would appear in the source, quotes included, because they pass through
    // PatternOfArgument like real arguments. The index is that of the argument.
    std::vector<std::string_view> defaults = {};  // for arguments that a call leaves out
};

// Each `call` ends with its opening bracket. LookupCalls starts reading arguments there, and the
// bracket keeps "ObjectPool::Get(" from matching ObjectPool::GetGO. Where the second argument is a
// parent, it becomes ".*", and with "/?" both can match nothing: "Prefab/Box/carton/?.*.xml" still
// fits "Prefab/Box/carton.xml".
const Lookup lookups[] = {
    {"SoundMgr::PlaySound(", "Sound/{0}.score"},
    {"SoundMgr::PlayMusic(", "Sound/{0}.score"},
    {"LocalAssetMgr::Load_Music(", "Sound/{0}.score"},
    {"Effects::PlaySound(", "Sound/EggMatch/{0}.score"},
    {"Util::SetSprite(", "Atlas/{2}/{1}.svg", {"", "", "\"UI\""}},
    {"ToolMgr::SetSprite(", "Atlas/{2}/{1}.svg", {"", "", "\"UI\""}},
    {"LocalAssetMgr::Load_UISprite(", "Atlas/{0}/{1}.svg"},
    {"Sprite::Find(", "Atlas/{0}.svg"},
    {"Scene::Instantiate(", "{0}.xml"},
    {"Templates::Find(", "{0}.xml"},
    {"LocalAssetMgr::Load_Prefab(", "Prefab/{0}.xml"},
    {"LocalAssetMgr::Load_UIPrefab(", "Prefab/ui/{0}.xml"},
    {"LocalAssetMgr::Load_UI(", "ui/Win_{0}.xml"},
    {"ObjectPool::PlayFx(", "Prefab/Particle/{0}.xml"},
    // (path, name, ...) or (name, parent, ...)
    {"ObjectPool::Get(", "Prefab/{0}/?{1}.xml"},
    {"ObjectPool::GetGO(", "Prefab/{0}/?{1}.xml"},
    {"ObjectPool::GetZTModelImageTemplate(", "Prefab/{0}/{1}.xml"},
};

/// What the definitions of the lookups return.
constexpr std::string_view returnTypes[] = {
    "void ", "Sprite ", "Element* ", "Handle<Node> ", "std::optional<std::string> ", "bool "};

/// The calls of the code that name an asset with at least one literal.
std::vector<Naming> LookupCalls() {
    std::vector<Naming> found;
    for (const Source& source : GameSources()) {
        for (const Lookup& lookup : lookups) {
            for (auto at = source.text.find(lookup.call); at != source.text.npos;
                 at = source.text.find(lookup.call, at + 1)) {
                // Declarations and definitions take a type, not a name.
                const auto lineStart = source.text.rfind('\n', at) + 1;
                // The part of the line before the call. In a definition it ends with a return
                // type, whereas in "return Sprite::Find(" it ends with "return ", which is not in
                // the list.
                const std::string_view before(source.text.data() + lineStart, at - lineStart);
                if (std::ranges::any_of(returnTypes, [&](std::string_view type) { return before.ends_with(type); })) {
                    continue;
                }

                std::vector<std::string_view> arguments = Arguments(source.text, at + lookup.call.size() - 1);
                // Taken before the defaults are added, so that a default cannot make a call count
                // as known.
                const std::size_t given = arguments.size();
                // Util::SetSprite(icon, "coin_02") leaves out the third argument, gets "UI" from
                // the defaults and ends up as "Atlas/UI/coin_02.svg".
                for (std::size_t i = given; i < lookup.defaults.size(); ++i) arguments.push_back(lookup.defaults[i]);
                // Known when an argument that the call gives holds a literal.
                std::string pattern(lookup.path);
                bool known = false;
                for (std::size_t i = 0; i < arguments.size(); ++i) {
                    const std::string marker = fmt::format("{{{}}}", i);
                    const auto place = pattern.find(marker);
                    // An argument without a marker, such as the target of SetSprite, has no part
                    // in the path.
                    if (place == pattern.npos) continue;
                    std::string part = PatternOfArgument(arguments[i]);
                    known = known || (!part.empty() && i < given);
                    pattern.replace(place, marker.size(), part.empty() ? ".*" : part);
                }
                // A brace that is left means the call gave fewer arguments than the path has
                // markers. Such a call is dropped, as is one whose names are all variables.
                if (known && !Contains(pattern, "{")) found.push_back({Where(source, at), pattern});
            }
        }
    }
    return found;
}

}  // namespace

using ShippedAssets = GameTest;

TEST_F(ShippedAssets, EveryNameInTheCodeLeadsToAnAsset) {
    const std::vector<Naming> literals = LiteralPaths(), calls = LookupCalls();
    // The lower bounds here and in the tests below make a search that finds nothing fail, where
    // the loops over an empty list would pass.
    EXPECT_GT(literals.size(), 50);
    EXPECT_GT(calls.size(), 200);
    for (const Naming& naming : literals) {
        const std::regex pattern(naming.pattern);
        EXPECT_TRUE(
            std::ranges::any_of(ShippedNames(), [&](const auto& name) { return std::regex_match(name, pattern); }))
            << naming.where << ": " << naming.pattern;
    }
    // The patterns of the lookups carry an extension, so they are compared with file names; the
    // literals above are compared with asset names.
    for (const Naming& naming : calls) {
        const std::regex pattern(naming.pattern);
        EXPECT_TRUE(
            std::ranges::any_of(ShippedFiles(), [&](const auto& file) { return std::regex_match(file, pattern); }))
            << naming.where << ": " << naming.pattern;
    }
}

namespace {

/// Every attribute of an expanded template whose value begins with an asset's folder: sprite="UI/coin_02",
/// dot="Prefab/EggShot/AimDot", fieldBoard="EggMatch/FieldBoard".
void CollectAssetNames(const Element& element, std::vector<std::pair<const Element*, std::string>>& found) {
    for (const Element::Attribute& attribute : element.attributes) {
        const std::string& value = attribute.value;
        const auto slash = value.find('/');
        // Values with a blank, a dollar sign or a brace are expressions or text to be filled in,
        // not finished names.
        if (slash != value.npos && value.find_first_of(" ${}") == value.npos &&
            AssetFolders().contains(value.substr(0, slash))) {
            // The element is kept for its file and line in the failure message, so it has to
            // outlive the list.
            found.emplace_back(&element, value);
        }
    }
    // Nested elements sit in two lists, and names can occur in either.
    for (const Element& child : element.children) CollectAssetNames(child, found);
    for (const Element& child : element.nodes) CollectAssetNames(child, found);
}

}  // namespace

TEST_F(ShippedAssets, EveryAssetThatATemplateNamesIsShipped) {
    Play("start");
    std::vector<std::pair<const Element*, std::string>> names;
    std::vector<std::string> files = WholeTemplates();
    std::ranges::copy(DataFiles(), std::back_inserter(files));
    for (const std::string& path : files) {
        // A path that gives no template is passed over here; the bound on the number of names
        // guards against passing over too many.
        if (const Element* root = Templates::Find(path)) CollectAssetNames(*root, names);
    }
    EXPECT_GT(names.size(), 1000);
    for (const auto& [element, name] : names) {
        EXPECT_TRUE(ShippedNames().contains(name)) << element->file << ":" << element->line << ": " << name;
    }
    for (const std::string& material : Assets::List("Material", ".xml")) EXPECT_TRUE(Material::Find(material));
}

TEST_F(ShippedAssets, EverySpriteIsDrawnAndEveryScoreRead) {
    Play("start");
    // Turns an error logged while drawing or reading into a failure of this test, even where the
    // call itself reports success. The earlier sink is put back at the end.
    const Log::Sink previous = Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) ADD_FAILURE() << line;
    });
    const std::vector<std::string> sprites = Assets::List("Atlas", ".svg"), scores = Assets::List("Sound", ".score");
    EXPECT_GT(sprites.size(), 400);
    EXPECT_GT(scores.size(), 30);
    for (const std::string& path : sprites) {
        // The listed paths begin with "Atlas/", while Sprite::Find expects the name below that
        // folder.
        const Sprite sprite = Sprite::Find(std::string_view(path).substr(std::string_view("Atlas/").size()));
        ASSERT_TRUE(sprite) << path;
        EXPECT_TRUE(sprite.Rasterised(1).texture) << path;
    }
    for (const std::string& path : scores) EXPECT_TRUE(Audio::PlayOneShot(path)) << path;
    Log::SetSink(previous);
}

TEST_F(ShippedAssets, EveryNameInATableIsShipped) {
    Play("start");
    std::vector<std::string> names;
    // Collects the file name instead of checking it at once, so that all tables share the one loop
    // at the end: sprite("UI", "ranking3") adds "Atlas/UI/ranking3.svg".
    const auto sprite = [&](std::string_view atlas, std::string_view name) {
        names.push_back(fmt::format("Atlas/{}/{}.svg", atlas, name));
    };
    for (const auto& [id, row] : RefAchievement::cacheMap) sprite("UI", row.Icon);
    for (const auto& [id, row] : RefBoost::cacheMap) sprite("UI", row.IconStr);
    for (const auto& [id, row] : RefShop::cacheMap) sprite("UI", row.Icon);
    for (const auto& [id, row] : RefTipGuide::cacheMap) sprite("UI", row.IconStr);
    for (const auto& [id, row] : RefUpgrade::cacheMap) sprite("UI", row.Icon);
    for (const auto& [id, row] : RefFarmAnimal::cacheMap) sprite("UI", row.IconStr);
    for (const auto& [id, row] : RefManagerCard::cacheMap) sprite("UI/charIcon", row.IconStr);
    for (const auto& [id, row] : RefManagerCardSkill::cacheMap) sprite("UI/skillIcon", row.IconStr);
    for (const auto rarity : EnumValues<ManagerCardRarity>())
        sprite("UI/charIconBg", ManagerCardMgr::GetRarityBG(rarity));
    for (const auto& [id, row] : RefWorld::cacheMap) {
        sprite("UI", row.IconStr);
        names.push_back(fmt::format("Prefab/Portal/{}.xml", row.PortalName));
    }
    // The old map names a model for each factory; the new one a model for each of its steps.
    for (const auto& [id, row] : RefMap::cacheMap) {
        names.push_back(fmt::format("Prefab/Factory/{}.xml", row.MapName));
        // Steps in the file names count from 1: factory 2 needs Factory_2_1, Factory_2_2 and
        // Factory_2_3.
        for (int step = 1; step <= 3; ++step)
            names.push_back(fmt::format("Prefab/Factory/Factory_{}_{}.xml", id, step));
    }
    // An executive shows the building it keeps, or with the farm's buildings off, a face of its own.
    for (const bool buildings : {true, false}) {
        // Set before the CEOInfo is built, so its constructor and GetCEOIcon see the same switch.
        // The loop leaves it off.
        JsonMgr::Instance().jsonInfo.farm_build_enable = buildings;
        for (const auto& [id, row] : RefCEO::cacheMap) sprite("UI", CEOInfo(row).GetCEOIcon());
    }
    for (const auto& [level, row] : EggShot::RefEggShotLevel::cacheMap) {
        // Stage numbers are padded to two digits: stage 3 needs Point_03, stage_03 and enemy_03.
        for (const char* model : {"Point", "stage", "enemy"}) {
            names.push_back(fmt::format("Prefab/EggShot/{}_{:02}.xml", model, row.StageID));
        }
    }
    // Numbered series.
    for (int skin = 0; skin <= FactoryMgr::maxSkinCount; ++skin) sprite("UI", fmt::format("conveyor_{:02}", skin));
    for (int medal = 1; medal <= FloorInfo::maxPrestigeLv; ++medal) sprite("UI", fmt::format("ranking{}", medal));
    EXPECT_GT(names.size(), 150);
    for (const std::string& name : names) EXPECT_TRUE(ShippedFiles().contains(name)) << name;

    const Handle<Node> battle = Scene::Instantiate("Prefab/EggShot/EggShotFight");
    // The surroundings of a battle are children of one node in the scene and not files of their
    // own, so they are counted there. EnvID counts from 1, and a row must not point past the last
    // child.
    const auto surroundings = std::ranges::count_if(battle->At("EnvEggShot").Children(), [](const Handle<Node>& child) {
        return Contains(child->name, "EnvEggShot");
    });
    EXPECT_GT(surroundings, 0);
    for (const auto& [level, row] : EggShot::RefEggShotLevel::cacheMap) {
        EXPECT_TRUE(1 <= row.EnvID && row.EnvID <= surroundings) << level;
    }
}
