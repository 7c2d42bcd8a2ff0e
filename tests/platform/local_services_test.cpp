/*
 * Exercises the platform's local services through the calls that reach them from outside: ads,
 * saved games, analytics, notifications, the device's language and downloads. Answers to requests
 * come in a later frame, not inside the call, so a test makes its request, runs frames, and only
 * then looks at what its callback stored.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/local/local_platform.h"
#include "platform/local/whole_file.h"
#include "platform/platform.h"
#include "scratch_folder.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using Kind = AdEvent::Kind;

// Each frame counts as a tenth of a second, so 50 frames are 5 seconds of service time.
void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        BeginFrame(0.1f);
        EndFrame();
    }
}

TEST(LocalAds, RewardsOnlyAFullShowingAndFailsWhileDown) {
    std::vector<Kind> heard;
    // Takes what was heard and leaves the list empty, so each check sees only the events since the
    // one before.
    const auto after = [&](int frames) {
        EXPECT_TRUE(heard.empty()) << "answered from inside the request";
        RunFrames(frames);
        return std::exchange(heard, {});
    };
    Ads().AddListener([&](const AdEvent& event) {
        if (event.kind != Kind::RevenuePaid) heard.push_back(event.kind);
    });
    Ads().Initialize({}, [] {});

    Ads().Load(AdFormat::Rewarded, "");
    EXPECT_EQ(after(1), std::vector{Kind::Loaded});
    Ads().Show(AdFormat::Rewarded);
    // 2.9 seconds in, the ad is on screen but has earned nothing; the reward comes in the next 5
    // seconds, before the ad hides.
    EXPECT_EQ(after(29), std::vector{Kind::Displayed});
    EXPECT_EQ(after(50), (std::vector{Kind::Rewarded, Kind::Hidden}));

    Ads().Load(AdFormat::Rewarded, "");
    after(1);
    Ads().Show(AdFormat::Rewarded);
    // Closed before a frame has run, the showing ends without a reward, though it still reports
    // both its start and its end.
    EXPECT_TRUE(Local().ads.Close());
    EXPECT_EQ(after(50), (std::vector{Kind::Displayed, Kind::Hidden}));

    SetServiceWorking("ads", false);
    Ads().Load(AdFormat::Interstitial, "");
    Ads().Show(AdFormat::Rewarded);
    EXPECT_EQ(after(5), (std::vector{Kind::LoadFailed, Kind::DisplayFailed}));
}

TEST(LocalSavedGames, RefusesStrangersAndNamesThatLeaveTheFolder) {
    const auto commit = [](const std::string& name) {
        // An answer that does not come leaves the optional empty, which equals no status and so
        // fails the check.
        std::optional<SavedGameStatus> result;
        SavedGames().CommitUpdate({name, ""}, "today", std::chrono::seconds(0), "{}",
                                  [&](SavedGameStatus status, auto&) { result = status; });
        RunFrames(1);
        return result;
    };
    EXPECT_EQ(commit("slot"), SavedGameStatus::AuthenticationError);
    SavedGames().Authenticate([](bool, auto&) {});
    EXPECT_EQ(commit("../slot"), SavedGameStatus::BadInputError);
    EXPECT_EQ(commit("slot"), SavedGameStatus::Success);
}

TEST(LocalSavedGames, KeepsTheCopyPlayedForLongerAndReadsOldCopiesAsNeverPlayed) {
    using std::chrono::seconds;
    SavedGames().Authenticate([](bool, auto&) {});
    const SavedGameMetadata slot{"slot", ""};
    const auto commit = [&](seconds played, const std::string& bytes) {
        int answers = 0;
        SavedGameStatus result{};
        SavedGames().CommitUpdate(slot, "day " + bytes, played, bytes, [&](SavedGameStatus status, auto&) {
            result = status;
            ++answers;
        });
        EXPECT_EQ(answers, 0) << "answered from inside the request";
        RunFrames(2);
        EXPECT_EQ(answers, 1);
        return result;
    };
    const auto stored = [&] {
        std::optional<SavedGameMetadata> game;
        std::string bytes;
        SavedGames().OpenWithAutomaticConflictResolution("slot", [&](auto, auto& metadata) { game = metadata; });
        SavedGames().ReadBinaryData(slot, [&](auto, const std::string& read) { bytes = read; });
        RunFrames(1);
        return std::tuple(game.value_or(SavedGameMetadata{}).description, game.value_or(SavedGameMetadata{}).playedTime,
                          bytes);
    };

    EXPECT_EQ(commit(seconds(600), "rich"), SavedGameStatus::Success);
    // One second less than the stored copy is refused and changes nothing, while an equal time
    // further down replaces it.
    EXPECT_EQ(commit(seconds(599), "poor"), SavedGameStatus::ConflictError);
    EXPECT_EQ(stored(), std::tuple("day rich", seconds(600), "rich"));
    EXPECT_EQ(commit(seconds(600), "same"), SavedGameStatus::Success);
    EXPECT_EQ(stored(), std::tuple("day same", seconds(600), "same"));

    // The first line of a saved file holds the description, a tab and the seconds played. With no
    // tab, or with text or a negative number after it, the whole line is the description and the
    // time is 0, so even a copy with 0 seconds may replace it.
    for (const char* head : {"3/7/2025", "3/7/2025\tlong", "3/7/2025\t-5"}) {
        SCOPED_TRACE(head);
        ASSERT_TRUE(ReplaceWholeFile(Local().savedGames.PathOf("slot"), std::string(head) + "\n{}"));
        EXPECT_EQ(stored(), std::tuple(head, seconds(0), "{}"));
        EXPECT_EQ(commit(seconds(0), "new"), SavedGameStatus::Success);
    }
}

// Two phones may share the cloud folder: a draft that the other is writing now is young, and stays.
TEST(LocalSavedGames, RemovesOnlyOldDraftsOfSavedGamesAtItsStart) {
    namespace fs = std::filesystem;
    const ScratchFolder cloud;
    struct Planted {
        std::string name;
        bool old;
        bool removed;
    };
    // Only the first two are removed, as they have all of it: a valid saved-game name, .save., six
    // letters or digits, and age. Ab-2Cd has a hyphen, Ab12Cde has seven characters, and the third
    // entry is too young.
    const std::vector<Planted> planted = {
        {"game_save_name.save.Ab12Cd", true, true},  // an upload cut short
        {"slot-2.save.000000", true, true},
        {"game_save_name.save.Zz9xY8", false, false},  // another phone's upload, being written
        {"game_save_name.save", true, false},          // the saved games themselves
        {"slot-2.save", true, false},
        {"game_save_name.save.tmp", true, false},  // not our drafts' shape
        {"game_save_name.save.Ab-2Cd", true, false},
        {"game_save_name.save.Ab12Cde", true, false},
        {"bad name.save.Ab12Cd", true, false},  // no saved game has that name
        {"prefs.db.Ab12Cd", true, false},       // a draft of some other file
        {".save.Ab12Cd", true, false},
    };
    const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const Planted& file : planted) {
        ASSERT_TRUE(ReplaceWholeFile(cloud / file.name, "3/7/2025\t60\n{}"));
        if (file.old) fs::last_write_time(cloud / file.name, twoMinutesAgo);
    }
    fs::create_directory(cloud / "old.save.Qw12Er");
    fs::last_write_time(cloud / "old.save.Qw12Er", twoMinutesAgo);

    CompletionQueue queue;
    const LocalSavedGames started(queue, cloud.path);
    for (const Planted& file : planted) EXPECT_EQ(!fs::exists(cloud / file.name), file.removed) << file.name;
    EXPECT_TRUE(fs::is_directory(cloud / "old.save.Qw12Er"));
    const LocalSavedGames withoutAFolder(queue, cloud / "missing");  // a folder not made yet is nothing to clear
}

TEST(LocalAnalytics, DeliversTheConfigurationOnceToEarlyAndLateSubscribers) {
    int early = 0;
    int late = 0;
    Analytics().OnRemoteConfig([&] { ++early; });
    Analytics().Start(AnalyticsChannel::Product, {});
    RunFrames(3);
    Analytics().OnRemoteConfig([&] { ++late; });
    // A late subscriber is not called from inside the subscription, but in a later frame; the
    // early one is not called again.
    EXPECT_EQ(late, 0);
    RunFrames(3);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST(LocalAnalytics, CapsItsLog) {
    for (int event = 0; event < 2000; ++event)
        Analytics().Send(AnalyticsChannel::Product, "design", std::string(1000, 'e'));
    // At least 2,000,000 bytes were sent. file_size throws if a file is missing, so the log ending
    // in .1 has to exist as well.
    for (const char* suffix : {"", ".1"}) {
        EXPECT_LE(std::filesystem::file_size(Local().analytics.LogPath() + suffix), LocalAnalytics::maxLogBytes);
    }
}

TEST(LocalNotifications, OutliveTheRunAndAreReplacedById) {
    ScratchFolder folder;
    Start({folder.path, ""});
    Notification reminder;
    reminder.id = 7;
    Notifications().Schedule(reminder);
    reminder.body = "The hens miss you";
    Notifications().Schedule(reminder);

    // Starting again takes the place of a new run: the one entry under id 7 must come from the
    // folder, with the later body.
    Start({folder.path, ""});
    ASSERT_EQ(Local().notifications.Scheduled().size(), 1u);
    EXPECT_EQ(Local().notifications.Scheduled().at(7).body, reminder.body);
    Notifications().CancelAll();

    Start({folder.path, ""});
    EXPECT_TRUE(Local().notifications.Scheduled().empty());
    Stop();
}

TEST(LocalDevice, ReadsTheLanguageFromALocale) {
    // An encoding after the dot and a modifier after the @ do not count, but for zh the region
    // does: TW, CN and none give three different numbers.
    const std::pair<const char*, int> cases[] = {{"de_AT.UTF-8", 15}, {"zh_TW.Big5", 41}, {"zh_CN", 40}, {"zh", 6},
                                                 {"C.UTF-8", 10},     {"fr_FR@euro", 14}, {"kok_IN", 42}};
    for (const auto& [locale, language] : cases) {
        Local().device.SetLocale(locale);
        EXPECT_EQ(Device().Language(), language) << locale;
    }
}

DownloadResult Download(const std::string& url) {
    std::optional<DownloadResult> result;
    Downloads().Get(url, [&](const DownloadResult& outcome) { result = outcome; });
    // The download runs in real time, so the loop sleeps a millisecond between frames. It ends
    // only when the callback has filled result, which lives on this stack.
    while (!result) {
        RunFrames(1);
        usleep(1000);
    }
    return *result;
}

/// Downloads from a server on this machine that sends `reply`.
DownloadResult DownloadReply(const std::string& reply) {
    const LoopbackServer server({reply});
    return Download(server.Url());
}

TEST(CurlDownloads, GivesABodyOnlyForASuccessfulWebRequest) {
    EXPECT_EQ(DownloadReply("HTTP/1.0 200 OK\r\n\r\n{}").body, "{}");

    const DownloadResult missing = DownloadReply("HTTP/1.0 404 Not Found\r\n\r\nsorry");
    // The server did answer, so answered is true, but the text of an error page is not passed on
    // as a body.
    EXPECT_TRUE(missing.answered);
    EXPECT_NE(missing.error, "");
    EXPECT_EQ(missing.body, "");

    for (const char* url : {"file:///etc/passwd", ""}) {
        const DownloadResult refused = Download(url);
        EXPECT_FALSE(refused.answered);
        EXPECT_NE(refused.error, "");
    }
}

}  // namespace
}  // namespace platform
