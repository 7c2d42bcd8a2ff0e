// Checks of the shipped templates and texts as a whole, whichever feature they belong to.

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "economy/cards/random_egg_offer.h"
#include "economy/tables/ref_manager_card.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/settings/ref_language.h"
#include "framework/shared_enums.h"
#include "framework/ui/ui_root_two_d.h"
#include "platform/saved_game_service.h"
#include "support/game_test.h"
#include "support/shipped_assets.h"

namespace {

// Goes through the element and everything below it. Labels without a key are passed over, and a
// key used by several labels is kept once.
void CollectKeys(const Element& element, std::set<std::string>& keys) {
    if (element.tag == "Label" && !element.Text("key").empty()) keys.insert(element.Text("key"));
    for (const Element& child : element.children) CollectKeys(child, keys);
}

// "Level {0} of {1}" gives {0} and {1}, braces included. Because it is a set, a translation may
// put them in another order. The views point into `text`, which must outlive them.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return found;
}

/// The code without its comments; strings and characters are kept as they are.
std::string WithoutComments(std::string_view code) {
    std::string kept;
    for (std::size_t at = 0; at < code.size(); ++at) {
        // Jumps to the line break, which is then copied below, so the code before and after the
        // comment stays on separate lines.
        if (code.substr(at, 2) == "//") {
            at = code.find('\n', at);
            if (at == code.npos) break;
        } else if (code[at] == '"' || code[at] == '\'') {
            const char quote = code[at];
            const std::size_t start = at;
            // A literal is copied whole, so the slashes in "a//b" do not start a comment. The
            // character after a backslash is skipped, which keeps an escaped quote from ending the
            // literal.
            for (++at; at < code.size() && code[at] != quote; ++at) {
                if (code[at] == '\\') ++at;
            }
            // The closing quote is left out here because the line below copies it.
            kept.append(code.substr(start, at - start));
        }
        if (at < code.size()) kept += code[at];
    }
    return kept;
}

/// The arguments of the call whose "(" is at `open`, split at its own commas.
std::vector<std::string_view> Arguments(std::string_view code, std::size_t open) {
    // The depth is 1 directly inside the call, and only commas at that depth split. From `(a, g(b,
    // c))` come `a` and `g(b, c)`. An empty pair of brackets gives one empty argument. The views
    // point into `code`.
    std::vector<std::string_view> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t at = open; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"' || c == '\'') {
            // Brackets and commas inside a literal are text, so the whole literal is passed over.
            for (++at; at < code.size() && code[at] != c; ++at) {
                if (code[at] == '\\') ++at;
            }
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && --depth == 0) {
            arguments.push_back(Trim(code.substr(start, at - start)));
            break;
        } else if (c == ',' && depth == 1) {
            arguments.push_back(Trim(code.substr(start, at - start)));
            start = at + 1;
        }
    }
    return arguments;
}

// Judges the code on one side of a literal: may the literal be a whole value there? Nothing at all
// is fine, as is the colon of a choice on either side, or its question mark in front. A "::" rules
// the colon out because it belongs to a qualified name. Empty text must return first, since
// front() and back() need a character.
bool IsChoiceMark(std::string_view between, bool before) {
    between = Trim(between);
    if (between.empty()) return true;
    const bool colon = (before ? between.back() : between.front()) == ':' && !Contains(between, "::");
    return colon || (before && between.back() == '?');
}

/// The keys of an argument that are written out: the argument when it is a string literal, or each literal branch of
/// a choice such as `max ? "Max" : "Upgrade"`. A literal that is only part of a key, as in `"Level " + name`, is none.
std::vector<std::string> WrittenKeys(std::string_view argument) {
    std::vector<std::string> keys;
    std::size_t previousEnd = 0;
    // In `max ? "Max" : "Upgrade"`, the first literal has `max ?` in front and `:` behind, the
    // second has `:` in front and nothing behind, so both are keys. In `"Level " + name` the plus
    // sign behind the literal rejects it.
    for (std::size_t open = argument.find('"'); open != argument.npos; open = argument.find('"', previousEnd)) {
        std::string key;
        std::size_t at = open + 1;
        for (; at < argument.size() && argument[at] != '"'; ++at) {
            // The backslash is dropped and the character after it kept, so an escaped quote
            // becomes part of the key.
            if (argument[at] == '\\') ++at;
            key += argument[at];
        }
        // Without another literal the search gives npos, and the minimum turns that into the end
        // of the argument.
        const std::size_t nextStart = std::min(argument.find('"', at + 1), argument.size());
        if (IsChoiceMark(argument.substr(previousEnd, open - previousEnd), true) &&
            IsChoiceMark(argument.substr(at + 1, nextStart - at - 1), false)) {
            keys.push_back(key);
        }
        // Also moves on after a rejected literal, so that the text in front of the next one starts
        // behind it.
        previousEnd = at + 1;
        if (previousEnd >= argument.size()) break;
    }
    return keys;
}

// One file as the scans below read it. `file` is the bare name without its folder, used to say in
// a failure where a key stands.
struct Source {
    std::string file;
    std::string code;
};

/// The game's C++ files, without their comments.
std::vector<Source> GameSources() {
    std::vector<Source> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GameTest::ProjectPath("src"))) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        // Comments are removed before anything is searched, so a call that is merely mentioned in
        // one yields no key.
        sources.push_back(
            {entry.path().filename().string(), WithoutComments(std::string(std::istreambuf_iterator<char>(file), {}))});
    }
    return sources;
}

/// Just past the bracket that closes the one at `open`.
std::size_t EndOfGroup(std::string_view code, std::size_t open) {
    // All three kinds of bracket share one count, and literals are skipped. For `(a[1])b` with
    // `open` at 0 the result is 6, the place of the b. A group that does not close runs to the end
    // of the code.
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"' || c == '\'') {
            for (++at; at < code.size() && code[at] != c; ++at) {
                if (code[at] == '\\') ++at;
            }
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && --depth == 0) {
            return at + 1;
        }
    }
    return code.size();
}

/// The keys that the bodies of the functions of that name return as written.
std::vector<std::string> ReturnedKeys(const std::vector<Source>& sources, const std::string& function) {
    // Matches what may stand between the parameters and the body: const, override and noexcept, in
    // that order and each optional, then the opening brace.
    static const std::regex opensBody(R"(^\s*(const\s*)?(override\s*)?(noexcept\s*)?\{)");
    const std::string name = function + "(";
    std::vector<std::string> keys;
    for (const Source& source : sources) {
        const std::string_view code = source.code;
        for (auto found = code.find(name); found != code.npos; found = code.find(name, found + 1)) {
            // A letter, digit or underscore in front means that this is the tail of a longer name:
            // a search for Name must not stop at GetName.
            if (found > 0 && (std::isalnum(static_cast<unsigned char>(code[found - 1])) || code[found - 1] == '_')) {
                continue;
            }
            // A definition, not a call: its parameters are followed by its body.
            const std::size_t close = EndOfGroup(code, found + name.size() - 1);
            std::cmatch head;
            const char* const from = code.data() + close;
            // A look at the next 40 characters at most is enough to find the brace. A plain call
            // is followed by something else, such as a semicolon, and is skipped.
            if (!std::regex_search(from, from + std::min<std::size_t>(40, code.size() - close), head, opensBody)) {
                continue;
            }
            // The match ends with the brace, so one less than its length is where the body opens.
            const std::size_t body = close + head.length() - 1;
            const std::string_view block = code.substr(body, EndOfGroup(code, body) - body);
            // Takes the text after each "return " up to the next semicolon, where 7 is the length
            // of that word and its space. A returned choice between two literals therefore yields
            // both.
            for (auto at = block.find("return "); at != block.npos; at = block.find("return ", at + 1)) {
                const std::size_t start = at + 7;
                std::ranges::move(WrittenKeys(block.substr(start, block.find(';', start) - start)),
                                  std::back_inserter(keys));
            }
        }
    }
    return keys;
}

/// The function whose result an argument is: called there, or called to fill the variable named there.
std::string FunctionBehind(const std::string& code, const std::string& argument) {
    // Accepts a plain call or one through a single object, so `info->Title()` gives Title.
    static const std::regex called(R"(^(?:\w+(?:\.|->))?(\w+)\()");
    static const std::regex variable(R"(^\w+$)");
    std::smatch call;
    std::string function;
    if (std::regex_search(argument, call, called)) function = call[1];
    if (std::regex_match(argument, variable)) {
        // Uses the first place in the file where " name = " occurs. The 4 skips the space in front
        // of the name and the " = " behind it, so `rest` starts at the assigned value. If nothing
        // assigns it, or the value is no call, the result is empty.
        const auto filled = code.find(" " + argument + " = ");
        const std::string rest = filled == code.npos ? "" : code.substr(filled + argument.size() + 4, 80);
        if (std::regex_search(rest, call, called)) function = call[1];
    }
    return function;
}

/// Every key written out in the place of a key of a call that translates, with the file where it stands: as the
/// argument itself, or as what the function called there, or the function that filled the variable named there,
/// returns as written.
std::map<std::string, std::string> KeysWrittenInCode() {
    // `call` ends with its opening bracket, so the position of that bracket is the start of the
    // match plus the length less one. `keyArgument` counts from zero.
    struct Lookup {
        std::string_view call;
        std::size_t keyArgument;
    };
    constexpr Lookup lookups[] = {{"Util::SetText(", 1},
                                  {"Util::SetTextList(", 1},
                                  {"ShowTip(", 0},
                                  {"RefLanguage::GetValue(", 0},
                                  {"GetValueParam(", 0}};
    const std::vector<Source> sources = GameSources();
    // Finding what a function returns means searching every source, so the result is kept per
    // function name and reused.
    std::map<std::string, std::vector<std::string>> returned;
    std::map<std::string, std::string> keys;
    for (const Source& source : sources) {
        const std::string& code = source.code;
        for (const Lookup& lookup : lookups) {
            for (auto at = code.find(lookup.call); at != code.npos; at = code.find(lookup.call, at + 1)) {
                const auto arguments = Arguments(code, at + lookup.call.size() - 1);
                // Something with too few arguments has nothing in the key's place.
                if (arguments.size() <= lookup.keyArgument) continue;
                const std::string argument(arguments[lookup.keyArgument]);
                std::vector<std::string> found = WrittenKeys(argument);
                if (const std::string function = FunctionBehind(code, argument); !function.empty()) {
                    if (!returned.contains(function)) returned[function] = ReturnedKeys(sources, function);
                    std::ranges::copy(returned[function], std::back_inserter(found));
                }
                // emplace() keeps the first entry, so a key written in several files is reported
                // with the one that was met first.
                for (std::string& key : found) keys.emplace(std::move(key), source.file);
            }
        }
    }
    return keys;
}

/// The cells of one column of a shipped table.
std::set<std::string> TableColumn(const std::string& table, std::string_view column) {
    const std::string text = Assets::Read("refdata/" + table + ".txt").value();
    auto lines = Split(text, '\n');
    // Blank lines go first, because the rows are then taken by position: the second line holds the
    // column names and the data starts at the third.
    std::erase(lines, "");
    const auto names = Split(lines.at(1), '\t');
    const auto place = std::ranges::find(names, column) - names.begin();
    EXPECT_LT(place, std::ssize(names)) << table << " has no column " << column;
    std::set<std::string> cells;
    for (const std::string_view line : std::span(lines).subspan(2)) {
        const auto row = Split(line, '\t');
        // A row may end before this column, and a cell may be blank; neither counts as a key.
        if (place < std::ssize(row) && !Trim(row[place]).empty()) cells.emplace(row[place]);
    }
    return cells;
}

// Adds the name of each value of an enum as a key, with the prefix in front when one is given.
template <class E>
void AddEnumNames(std::set<std::string>& keys, std::string_view prefix = "") {
    for (const E value : EnumValues<E>()) keys.insert(std::string(prefix) + EnumName(value));
}

using ShippedTemplates = GameTest;

TEST_F(ShippedTemplates, EveryTemplateIsCopiedWithoutAnError) {
    Play("start");
    const std::vector<std::string> paths = WholeTemplates();
    ASSERT_FALSE(paths.empty());

    // Hidden, because many of them may only run once their owner has given them data.
    Node& shelf = UIRootTwoD::Instance().normalCanvas->AddChild("shelf");
    shelf.SetActive(false);
    // While the templates are copied, each logged error becomes a test failure, and lines of other
    // levels are dropped. The trace set in the loop tells which template was at fault.
    const Log::Sink previous = Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) ADD_FAILURE() << line;
    });
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Scene::Instantiate(path, shelf));
    }
    // Puts the former sink back, so that later tests log as usual.
    Log::SetSink(previous);
}

using LanguageTable = GameTest;

TEST_F(LanguageTable, EveryRowHasAKeyOfItsOwnAndFourteenTranslationsWithItsPlaceholders) {
    // The 15 columns are the key and its fourteen translations.
    constexpr std::size_t headerLines = 2, columns = 15;
    const std::string text = Assets::Read("refdata/language.txt").value();
    auto lines = Split(text, '\n');
    std::erase(lines, "");
    ASSERT_GT(lines.size(), headerLines);

    std::set<std::string_view> keys;
    for (const std::string_view line : std::span(lines).subspan(headerLines)) {
        const auto cells = Split(line, '\t');
        const std::string_view key = cells.front();
        SCOPED_TRACE(std::string(key));
        // insert() reports false for a key that is already there, which is how a second row is
        // noticed.
        EXPECT_TRUE(keys.insert(key).second) << "the key has two rows";
        // Keys are looked up as written, so a stray space at either end would make a row
        // impossible to find by its proper key.
        EXPECT_EQ(key, Trim(key));
        EXPECT_EQ(cells.size(), columns);
        for (const std::string_view cell : cells) {
            EXPECT_FALSE(Trim(cell).empty());
            // A key with {0} needs {0} in each translation and no other placeholder, or the value
            // would be missing from the text or a raw brace would be shown.
            EXPECT_EQ(Placeholders(cell), Placeholders(key)) << cell;
        }
    }
}

TEST_F(LanguageTable, EveryKeyOfATemplateHasARow) {
    // Fills the map that the lookups below use.
    RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    for (const std::string& path : WholeTemplates()) {
        std::set<std::string> keys;
        // CollectKeys() gathers into a set for each template, so a missing key is reported once
        // per template, together with its path.
        if (const Element* root = Templates::Find(path)) CollectKeys(*root, keys);
        for (const std::string& key : keys) EXPECT_TRUE(RefLanguage::cacheMap.contains(key)) << path << ": " << key;
    }
}

TEST_F(LanguageTable, EveryKeyWrittenInTheCodeHasARow) {
    RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    const auto keys = KeysWrittenInCode();
    // Enough to show that the calls were found at all.
    ASSERT_GT(keys.size(), 40u);
    // The file kept beside each key is there for the message alone.
    for (const auto& [key, file] : keys) {
        if (!key.empty()) {
            EXPECT_TRUE(RefLanguage::cacheMap.contains(key)) << file << ": " << key;
        }
    }
}

TEST_F(LanguageTable, TheBirdsAreCalledAsTheirKindIsNamed) {
    RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    ASSERT_TRUE(RefLanguage::cacheMap.contains(std::string(EnumName(AnimalType::Chicken))));
    // The word boundaries let "when" and "then" pass, while "Hen" and "hens" are found in either
    // case. The check covers the keys, not their translations.
    const std::regex otherName(R"(\bhens?\b)", std::regex::icase);
    for (const auto& [key, row] : RefLanguage::cacheMap) EXPECT_FALSE(std::regex_search(key, otherName)) << key;
}

// Gathers the keys that stand neither in a template nor as a literal in a translating call: cells
// of tables, names of enum values, sign-in results and texts of level targets. A new column that
// is shown translated has to be added to the list below to be covered.
TEST_F(LanguageTable, EveryKeyThatTablesNamesAndLevelsHoldHasARow) {
    RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    std::set<std::string> keys;
    // The columns that are shown translated.
    constexpr std::pair<const char*, const char*> columns[] = {
        {"achievement", "Desc"}, {"ceo", "Name"},        {"ceo", "Desc"},         {"ceo", "BuildingName"},
        {"ceoskill", "Desc"},    {"farmanimal", "Desc"}, {"managercard", "Name"}, {"managercardskill", "Desc"},
        {"mission", "Desc"},     {"shop", "Desc"},       {"tipgift", "Desc"},     {"tipguide", "Desc"},
        {"tipnews", "Title"},    {"tipnews", "Desc"},    {"upgrade", "Name"},     {"upgrade", "Desc"},
        {"world", "MapName"},
    };
    // merge() moves the cells into the common set, and a text that occurs in several tables is
    // checked once.
    for (const auto& [table, column] : columns) keys.merge(TableColumn(table, column));
    // Names of kinds, shown as the key of their name.
    AddEnumNames<AnimalType>(keys);
    AddEnumNames<ManagerCardRarity>(keys);
    AddEnumNames<RandomEggRare>(keys);
    // The key is put together from a fixed start and the name of the status, so WrittenKeys()
    // would not accept it as a literal.
    for (const auto status : {platform::SignInStatus::Success, platform::SignInStatus::Canceled}) {
        keys.insert(std::string("Login :") + platform::NameOf(status));
    }
    // The egg match's kinds of target describe themselves and their failure.
    const Element* kinds = Templates::Find("Levels/TargetEditorScriptable");
    ASSERT_TRUE(kinds);
    for (const Element& kind : kinds->children) {
        keys.insert(kind.Text("description"));
        keys.insert(kind.Text("failed"));
    }
    // A target without a description or a failure text has put an empty string in the set, which
    // is no key.
    keys.erase("");
    for (const std::string& key : keys) EXPECT_TRUE(RefLanguage::cacheMap.contains(key)) << key;
}

}  // namespace
