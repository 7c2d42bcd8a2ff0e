/*
 * Drives cloud saves from the JSON blob up to the buttons of the cloud window, with a local file
 * standing in as the player's saved game. The tests plant or read that file directly and let the
 * service answer one round at a time, so that it can go down, fall silent or be overtaken between
 * two answers. A download passes through two stages: it is fetched and held, then applied when the
 * player closes the success message. Most checks therefore compare the local Gold of 100 with the
 * 7777 in the cloud to see which side was changed.
 */
#include <gmock/gmock.h>

#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/reborn_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/cloud/google_sign_mgr.h"
#include "framework/cloud/gpg_cloud_save_system.h"
#include "framework/save/local_save.h"
#include "platform/local/local_platform.h"
#include "platform/local/whole_file.h"
#include "platform/platform.h"
#include "services/ads/zt_ad_mgr.h"
#include "support/game_test.h"

namespace {

constexpr const char* backup = R"({"Gold":"7777"})";

class CloudSaveTest : public GameTest {
protected:
    static std::string CloudPath() { return platform::Local().savedGames.PathOf(GPG_CloudSaveSystem::m_saveName); }
    // The file is one line of head, then the blob. The head may carry a second field after a tab,
    // the time played in seconds.
    static void PutInCloud(const std::string& blob, const std::string& head = "3/7/2025") {
        platform::ReplaceWholeFile(CloudPath(), head + "\n" + blob);
    }
    static std::string InCloud() {
        // A file that does not exist reads as a lone line break, which makes the blob empty
        // instead of failing.
        const std::string file = platform::ReadWholeFile(CloudPath()).value_or("\n");
        return file.substr(file.find('\n') + 1);
    }

    /// Signed in with 100 coins, at the cloud window.
    void StartWithCloud(const std::string& blob) {
        PutInCloud(blob);
        Play("set Gold string 100\n set LoadCloudSave int 1\n start\n open CloudSaveWindow\n wait 0.5");
    }
    /// Without running a frame, so that a test can step in between the service's answers.
    static void Click(const std::string& button) {
        Find("Win_CloudSaveWindow").Get<Button>("Root/BG/Buttons/" + button).Click();
    }
    /// Delivers one round of the service's answers.
    static void Answer() { platform::BeginFrame(0); }
    static void EndCoolDown() {
        // Updates the manager alone for more than 910 seconds of game time without running the
        // scene. The loop advances by Clock::Delta(), which must be above zero for it to end, so
        // the callers run a script first.
        for (float waited = 0; waited < 910; waited += Clock::Delta()) CloudSaveMgr::Instance().Update();
    }

    void ExpectFailureShown() {
        // Expects the waiting window to have just opened. Its close button must still be hidden
        // after 4.5 seconds and be there a second later. The window is closed again at the end, so
        // a test can go straight on to its next attempt.
        Play(R"(
            wait 4.5
            expect hidden Win_WaitWindow/BG/btnClose
            wait 1
            expect text Win_WaitWindow/BG/txtDesc Waiting...
            expect text Win_WaitWindow/BG/btnClose Close
            tap Win_WaitWindow/BG/btnClose
            wait 0.5
            expect visible Win_CloudSaveWindow
            expect pref Gold = 100
        )");
    }

    /// The warnings logged while `act` runs.
    static std::string WarningsOf(const std::function<void()>& act) {
        std::string warnings;
        // `game` is declared before the new sink because the sink captures it by reference and
        // passes each line on to it. The old sink must be back before this function returns, since
        // the new one refers to its local variables.
        Log::Sink game;
        game = Log::SetSink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.append(line).append("\n");
            game(level, line);
        });
        act();
        Log::SetSink(game);
        return warnings;
    }

    CloudSaveMgr& cloud = CloudSaveMgr::Instance();
};

TEST_F(CloudSaveTest, TheBlobCarriesRegisteredKeysAndSkipsWhatDoesNotParse) {
    LocalSave::GetString("name", "Hen \"One\"", true);
    LocalSave::GetInt("level", 3, true);
    LocalSave::GetFloat("profit", 0.5f, true);
    LocalSave::GetBool("open", false, true);
    // Registering "level" a second time neither adds another member nor replaces its first
    // default, so the blob below still says 3.
    LocalSave::GetInt("level", 9, true);
    LocalSave::SetInt("local", 1);
    EXPECT_EQ(cloud.GetDataJson(), R"({"name":"Hen \"One\"","level":"3","profit":"0.5","open":"False"})");

    // "many" is no number, "local" was not registered and "name" holds an object, so these three
    // are reported and left alone. The bare number 2.5 is accepted as well as a quoted one.
    const std::string warnings = WarningsOf(
        [&] { cloud.LoadData(R"({"open":"True","level":"many","local":"5","name":{"level":"8"},"profit":2.5})"); });
    EXPECT_THAT(warnings,
                testing::HasSubstr("3 values that cannot be read, which stay as they were: level, local, name"));
    EXPECT_EQ(cloud.GetDataJson(), R"({"name":"Hen \"One\"","level":"3","profit":"2.5","open":"True"})");
    // A bool is stored as an int, so "True" reads back as 1.
    EXPECT_EQ(LocalSave::GetInt("open"), 1);
    EXPECT_EQ(LocalSave::GetInt("local"), 1);
    EXPECT_FALSE(LocalSave::HasKey("level"));
}

TEST_F(CloudSaveTest, AFirstSignInThatCannotSeeTheCloudNeverUploads) {
    PutInCloud(backup);
    Play("start");
    for (const int answers : {0, 1}) {  // down for the sign-in itself, then for the check after it
        GoogleSignMgr::Instance().ManuallyAuthenticate();
        if (answers > 0) Answer();
        platform::SetServiceWorking("cloud", false);
        Answer();
        Play("service cloud up\n wait 0.5");
        // With the cool-down over, the unforced upload below cannot be held back by that, which
        // leaves the failed check as the reason.
        EndCoolDown();
        cloud.SaveToCloud(false);
        Play("wait 0.5");
        EXPECT_EQ(InCloud(), backup);
        // The key stays absent after a failed check. The script at the end sees it become 1 once a
        // check gets through.
        EXPECT_FALSE(LocalSave::HasKey("LoadCloudSave"));
    }
    GoogleSignMgr::Instance().CheckData(false);
    cloud.CheckData({});  // an overlapping check must not swallow that one's answer
    Play("until visible Win_CloudSaveWindow 1\n expect pref LoadCloudSave = 1");
    EXPECT_EQ(InCloud(), backup);
}

TEST_F(CloudSaveTest, TheCloudGoingDownAtAnyStepShowsNoSuccessAndDamagesNothing) {
    StartWithCloud(backup);
    // Two buttons and two moments give four runs. Each one ends with the cloud window visible, the
    // service up and the backup intact, which is where the next one starts.
    for (const char* button : {"btnSave", "btnLoad"}) {
        for (const int answers : {0, 1}) {  // down for the opening, then for the write or the read
            SCOPED_TRACE(Format("{0} after {1} answers", button, answers));
            Click(button);
            if (answers > 0) Answer();
            Play("service cloud down");
            ExpectFailureShown();
            Play("service cloud up");
            EXPECT_EQ(InCloud(), backup);
        }
    }
}

TEST_F(CloudSaveTest, AnEmptyOrForeignBlobFailsTheLoad) {
    StartWithCloud(backup);
    // In turn: nothing at all, JSON that is not an object, an object without its closing brace,
    // and bytes that are not valid UTF-8.
    for (const char* blob : {"", "[1]", R"({"Gold":"7777")", "\xff\xfe"}) {
        SCOPED_TRACE(blob);
        PutInCloud(blob);
        Click("btnLoad");
        ExpectFailureShown();
    }
}

TEST_F(CloudSaveTest, ADownloadIsHeldAndProtectedUntilThePlayerConfirms) {
    StartWithCloud(backup);
    // The cool-down is ended first so that the unforced uploads below are stopped by the pending
    // download and not by the clock.
    EndCoolDown();
    Click("btnLoad");
    cloud.SaveToCloud(false);
    Play("wait 6\n expect text Win_WaitWindow/BG/txtDesc \"Load Success\"\n expect pref Gold = 100");
    // Earning coins changes the local data, yet a further upload must still leave the backup as it
    // was, or the player would confirm a copy that had been overwritten.
    CurrencyMgr::Instance().AddCoin(5);
    cloud.SaveToCloud(false);
    Play("wait 0.5");
    EXPECT_EQ(InCloud(), backup);

    // Closing the message is the confirmation: the stored value changes first to 7777, and the
    // currency manager must then agree with it.
    Play("tap Win_WaitWindow/BG/btnClose\n expect visible Win_LoadingWindow\n expect pref Gold = 7777");
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 7777);
    Play("until hidden Win_LoadingWindow 4");
}

TEST_F(CloudSaveTest, ADownloadThatArrivesAfterGivingUpIsDropped) {
    StartWithCloud(backup);
    Click("btnLoad");
    // One answer covers the opening of the saved game, so the read itself is still outstanding.
    Answer();
    // Sixty steps of 0.1 make six seconds, longer than the waiting window needs to offer its close
    // button. Stepping the scene alone delivers no answer from the service.
    for (int frame = 0; frame < 60; ++frame) Scene::Step(0.1f);  // the service stays silent meanwhile
    Find("Win_WaitWindow/BG/btnClose").Get<Button>().Click();
    // This script runs whole frames again, so the late answer arrives now, after the window was
    // closed.
    Play("wait 1\n expect hidden Win_LoadingWindow\n expect pref Gold = 100");
    EXPECT_FALSE(GPG_CloudSaveSystem::Instance().TakeDownload());
}

TEST_F(CloudSaveTest, UnforcedUploadsWaitForTheCoolDownAndNoneRunsDuringAnAdvertisement) {
    StartWithCloud(backup);
    int written = 0;
    // Tells whether the callback ran exactly once, and sets the count back to zero so that each
    // call is judged by itself.
    const auto upload = [&](bool force) {
        cloud.SaveToCloud(force, [&] { ++written; });
        Play("wait 0.2");
        return std::exchange(written, 0) == 1;
    };
    EXPECT_FALSE(upload(false));
    EndCoolDown();
    EXPECT_TRUE(upload(false));
    // The upload just before has started the cool-down again.
    EXPECT_FALSE(upload(false));
    ZTAdMgr::Instance().ShowRewardAD(ADType::Spin, {});
    // Force skips the cool-down but not the advertisement; the same call succeeds after the
    // advertisement is closed.
    EXPECT_FALSE(upload(true));
    Play("ad close");
    EXPECT_TRUE(upload(true));
}

TEST_F(CloudSaveTest, ARestoreReloadsEveryOwnerOfACloudKey) {
    StartWithCloud(R"({"CurWorldID":"101","101_WorldUnlock":"True","WorldLv":"1","CurFactoryID":"2","2_Floor_11":"4",
                       "Factory_2_Step":"2","RebornCount":"3","2_MgrCardIsUnlock":"True","2_MgrCardLv":"2",
                       "2_AssignFloorID":"11","2_Floor_11_MgrCardID":"2"})");
    Click("btnLoad");
    Play("wait 0.5\n tap Win_WaitWindow/BG/btnClose\n until hidden Win_LoadingWindow 4\n away 1");

    // The values are asked of the managers and not of LocalSave, so a manager that kept what it
    // had read before the restore would fail here.
    FactoryMgr& factories = FactoryMgr::Instance();
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 101);
    EXPECT_EQ(factories.CurFactoryID(), 2);
    EXPECT_EQ(factories.WorldLv(), 1);
    EXPECT_EQ(factories.GetInfo(2)->FactoryStep(), 2);
    EXPECT_EQ(factories.GetFloorInfo(11)->Lv(), 4);
    EXPECT_EQ(RebornMgr::Instance().RebornCount(), 3);
    EXPECT_EQ(ManagerCardMgr::Instance().GetCardInfo(2)->Lv(), 2);
    EXPECT_EQ(ManagerCardMgr::Instance().GetCardInfo(2)->AssignFloorID(), 11);
    EXPECT_EQ(factories.GetFloorInfo(11)->MgrCardID(), 2);
}

TEST_F(CloudSaveTest, ARestoreKeepsTheLocalValuesThatTheirOwnersWouldNotRead) {
    Play("set Gold string 100\n set Diamond string 40\n set 1_Floor_1 int 7\n set RebornCount int 2\n start");
    // Each row gives a key, the cloud's value and the local value expected afterwards. The rows
    // build on each other: Gold stays at 100 through the refused amounts and then becomes 2500.
    const struct {
        const char* key;
        const char* cloud;
        const char* kept;
    } cases[] = {
        {"Gold", "1e400", "100"},   {"Gold", "NaN", "100"},        {"Gold", "-1e30", "100"},
        {"Gold", "-1", "100"},      {"Gold", "2500", "2500"},      {"Diamond", "Infinity", "40"},
        {"1_Floor_1", "-3", "7"},   {"1_Floor_1", "26", "7"},      {"1_Floor_1", "12", "12"},
        {"RebornCount", "-1", "2"}, {"RebornCount", "99999", "2"}, {"1_FloorCardID", "-1", "0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Format("{0} = {1}", row.key, row.cloud));
        // Doubled braces come out as single ones, so the first row loads {"Gold":"1e400"}.
        const std::string blob = Format(R"({{"{0}":"{1}"}})", row.key, row.cloud);
        const std::string warnings = WarningsOf([&] { cloud.LoadData(blob); });
        const bool isAmount = std::string(row.key) == "Gold" || std::string(row.key) == "Diamond";
        // Gold and Diamond are stored as strings, the other keys as ints.
        EXPECT_EQ(isAmount ? LocalSave::GetString(row.key) : std::to_string(LocalSave::GetInt(row.key)), row.kept);
        // A warning must name the key exactly when its value was refused. For 1_Floor_1, "26"
        // keeps 7 and is reported, while "12" is taken over without a word.
        EXPECT_EQ(warnings.find(row.key) != std::string::npos, std::string(row.cloud) != row.kept) << warnings;
    }
}

TEST_F(CloudSaveTest, ABlobIsReadInOnePassAndOneFarTooLargeIsNotReadAtAll) {
    StartWithCloud(backup);
    std::string large = R"({"Gold":"2500")";
    // Stops within 100 bytes of the limit, which leaves room for the last member and the closing
    // brace.
    for (int member = 0; large.size() < CloudSaveMgr::maxBlobBytes - 100; ++member) {
        large += Format(R"(,"Extra_{0}":"{0}")", member);
    }
    large += "}";
    // Checking and loading together must stay under a second, which would not hold if each member
    // meant another search through the whole text.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(CloudSaveMgr::IsBlob(large));
    cloud.LoadData(large);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(LocalSave::GetString("Gold"), "2500");

    // Back to 100, because ExpectFailureShown() checks for that amount.
    LocalSave::SetString("Gold", "100");
    // The closing brace is cut off so that more members can follow, up to four times the limit.
    // Gold comes last with 9, so a reader that took the blob anyway would change the amount.
    std::string huge = large.substr(0, large.size() - 1);
    while (huge.size() < 4 * CloudSaveMgr::maxBlobBytes) huge += R"(,"Extra":"x")";
    PutInCloud(huge + R"(,"Gold":"9"})");
    const std::string warnings = WarningsOf([&] {
        Click("btnLoad");
        ExpectFailureShown();
    });
    EXPECT_THAT(warnings, testing::HasSubstr("is not read"));
}

TEST_F(CloudSaveTest, APhoneThatIsBehindCannotReplaceACopyPlayedForLongerUntilItLoadsIt) {
    // 36000 seconds are 600 minutes, against the 20 minutes that this phone has counted.
    PutInCloud(backup, "3/7/2025\t36000");  // ten hours
    Play(
        "set CountMinute int 20\n set Gold string 100\n set LoadCloudSave int 1\n start\n open CloudSaveWindow\n wait "
        "0.5");
    std::string warnings = WarningsOf([&] {
        Click("btnSave");
        ExpectFailureShown();
    });
    EXPECT_THAT(warnings, testing::HasSubstr("Error saving game: ConflictError"));
    EXPECT_EQ(InCloud(), backup);

    Click("btnLoad");
    Play("wait 0.5\n expect text Win_WaitWindow/BG/txtDesc \"Load Success\"\n tap Win_WaitWindow/BG/btnClose");
    // The load brings the play time along too, so the phone now counts 600 minutes and is no
    // longer behind the copy.
    Play("until hidden Win_LoadingWindow 4\n expect pref Gold = 7777\n expect pref CountMinute = 600");
    CurrencyMgr::Instance().AddCoin(5);
    int written = 0;
    cloud.SaveToCloud(true, [&] { ++written; });
    Play("wait 0.5");
    EXPECT_EQ(written, 1);
    // The 7777 coins from the cloud and the 5 just earned make 7782, now uploaded without a
    // conflict.
    EXPECT_THAT(InCloud(), testing::StartsWith(R"({"Gold":"7782",)"));
}

}  // namespace
