/*
 * Checks the player's settings through what they change: the stored language, the text of labels,
 * and the volumes and icons of the sound switches. Language changes go through SettingsMgr, and
 * labels filled by Util follow them. The sound tests read the counts and volumes that the audio
 * engine keeps.
 */
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/ref_data_mgr.h"
#include "framework/save/local_save.h"
#include "framework/settings/ref_language.h"
#include "framework/settings/settings_mgr.h"
#include "framework/settings/sound_mgr.h"
#include "framework/tools/util.h"
#include "platform/local/local_platform.h"
#include "support/game_test.h"

namespace {

using Settings = GameTest;

TEST_F(Settings, TheDeviceChoosesTheLanguageOnlyOnTheFirstStart) {
    const std::pair<const char*, int> cases[] = {{"zh", 40}, {"ar_EG", 10}, {"de_AT.UTF-8", 15}};
    for (const auto& [locale, stored] : cases) {
        // An empty save makes each locale count as a first start. Further down the save is kept,
        // so the German stored by the last case wins over "fr".
        LocalSave::DeleteAll();
        platform::Local().device.SetLocale(locale);
        SettingsMgr::Instance().Init();
        EXPECT_EQ(LocalSave::GetInt("CurLanguage"), stored) << locale;
    }
    platform::Local().device.SetLocale("fr");
    SettingsMgr::Instance().Init();
    EXPECT_EQ(SettingsMgr::CurLang(), LanguageId::German);
}

TEST_F(Settings, HiddenLabelsFollowTheLanguageAndSurviveBadTranslations) {
    // The row is shorter than the header on purpose: French has no cell and falls back to the key.
    // The Spanish text asks for an argument {1} that is not given, so it is reported and shown
    // unfilled. The escaped \n in the German cell becomes a line break.
    WriteAsset("refdata/language.txt",
               "Texts\nKey\tCN\tDE\tES\tFR\tID\tIT\tJA\tKO\tPT\tRU\tTH\tTR\tVI\tZH_TW\n"
               "{0} eggs\t{0}个\t{0}\\nEier\t{1} huevos\n");
    RefDataMgr::LoadGeneric(RefLanguage::cacheMap);
    Label& label = Scene::Create("label").Add<Label>();
    label.SetActive(false);
    Util::SetText(label, "{0} eggs", 3);
    Play("expect error huevos");

    const std::pair<LanguageId, const char*> cases[] = {{LanguageId::German, "3\nEier"},
                                                        {LanguageId::Chinese, "3个"},
                                                        {LanguageId::Spanish, "{1} huevos"},
                                                        {LanguageId::French, "3 eggs"}};
    for (const auto& [language, text] : cases) {
        SettingsMgr::SetCurLang(language);
        EXPECT_EQ(label.Text(), text);
    }
    // A key without a row serves as its own pattern.
    EXPECT_EQ(RefLanguage::GetValueParam("No row {0}", 1.5), "No row 1.5");
}

TEST_F(Settings, ASoundIsNotRepeatedWithinATenthOfASecond) {
    // The second click comes at once and is dropped. The cost between them still plays, as each
    // name is timed on its own.
    for (const char* name : {"click", "cost", "click"}) SoundMgr::PlaySound(name);
    EXPECT_EQ(Audio::PlayCount("Sound/click"), 1);
    EXPECT_EQ(Audio::PlayCount("Sound/cost"), 1);
    Play("wait 0.12");
    SoundMgr::PlaySound("click");
    EXPECT_EQ(Audio::PlayCount("Sound/click"), 2);
}

TEST_F(Settings, SwitchesSetTheVolumesAndTheirIcons) {
    Play("set OpenMusic int 0\nstart\nopen SettingWindow\nwait 0.5");
    EXPECT_EQ(Audio::MusicVolume(), 0);
    EXPECT_EQ(Find("btnMusic/Image").Get<Image>().sprite.Name(), "UI/sound03_off");
    // Music was saved as off and sound was on, so one tap on each turns them opposite ways. Music
    // that is on plays at 0.5, not at 1.
    Play("tap btnMusic\ntap btnSound");
    EXPECT_EQ(Audio::MusicVolume(), 0.5f);
    EXPECT_EQ(Audio::OneShotVolume(), 0);
    EXPECT_EQ(Find("btnMusic/Image").Get<Image>().sprite.Name(), "UI/sound03");
    EXPECT_EQ(Find("btnSound/Image").Get<Image>().sprite.Name(), "UI/UI_btn_sound_off");
}

}  // namespace
