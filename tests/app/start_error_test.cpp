/*
 * Checks that a second running copy yields an error box titled in the device's language, with
 * English for an unknown language number, and that another start error yields no box.
 */
#include "app/start_error.h"

#include <gtest/gtest.h>

#include "framework/settings/language_id.h"
#include "platform/platform.h"

namespace {

TEST(StartError, ASecondCopyGetsADialogBoxInTheDevicesLanguage) {
    const platform::SecondCopyError secondCopy("/home/ann/.local/share/yolkmere");
    const struct {
        LanguageId language;
        std::string title;
    } cases[] = {
        {LanguageId::German, "Yolkmere läuft bereits"},
        {LanguageId::Chinese, "Yolkmere 已在运行"},
        {static_cast<LanguageId>(42), "Yolkmere is already running"},  // one the game does not know
    };
    for (const auto& [language, title] : cases) {
        const auto box = ErrorBoxFor(secondCopy, static_cast<int>(language));
        // The lines below dereference the box, so the test must stop here if there is none.
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, title);
        // The text has to close with a blank line and the path that the error was made with.
        EXPECT_TRUE(box->text.ends_with("\n\n/home/ann/.local/share/yolkmere")) << box->text;
        EXPECT_NE(box->text.find("Yolkmere"), std::string::npos);
    }
    EXPECT_EQ(ErrorBoxFor(secondCopy, static_cast<int>(LanguageId::French))->text.substr(0, 22),
              "Une autre copie de Yol");
    EXPECT_FALSE(ErrorBoxFor(platform::StartError("The save cannot be read."), static_cast<int>(LanguageId::German)));
}

}  // namespace
