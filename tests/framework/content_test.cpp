// Checks of the shipped templates and texts as a whole, whichever feature they belong to.

#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/settings/ref_language.h"
#include "framework/ui/ui_root_two_d.h"
#include "support/game_test.h"
#include "support/shipped_assets.h"

namespace {

void CollectKeys(const Element& element, std::set<std::string>& keys) {
    if (element.tag == "Label" && !element.Text("key").empty()) keys.insert(element.Text("key"));
    for (const Element& child : element.children) CollectKeys(child, keys);
}

std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return found;
}

using ShippedTemplates = GameTest;

TEST_F(ShippedTemplates, EveryTemplateIsCopiedWithoutAnError) {
    Play("start");
    const std::vector<std::string> paths = WholeTemplates();
    ASSERT_FALSE(paths.empty());

    // Hidden, because many of them may only run once their owner has given them data.
    Node& shelf = UIRootTwoD::Instance().normalCanvas->AddChild("shelf");
    shelf.SetActive(false);
    const Log::Sink previous = Log::SetSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) ADD_FAILURE() << line;
    });
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Scene::Instantiate(path, shelf));
    }
    Log::SetSink(previous);
}

using LanguageTable = GameTest;

TEST_F(LanguageTable, EveryRowHasAKeyOfItsOwnAndFourteenTranslationsWithItsPlaceholders) {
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
        EXPECT_TRUE(keys.insert(key).second) << "the key has two rows";
        EXPECT_EQ(key, Trim(key));
        EXPECT_EQ(cells.size(), columns);
        for (const std::string_view cell : cells) {
            EXPECT_FALSE(Trim(cell).empty());
            EXPECT_EQ(Placeholders(cell), Placeholders(key)) << cell;
        }
    }
}

TEST_F(LanguageTable, EveryKeyOfATemplateHasARow) {
    RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    for (const std::string& path : WholeTemplates()) {
        std::set<std::string> keys;
        if (const Element* root = Templates::Find(path)) CollectKeys(*root, keys);
        for (const std::string& key : keys) EXPECT_TRUE(RefLanguage::cacheMap.contains(key)) << path << ": " << key;
    }
}

}  // namespace
