/*
 * Damages a real save file, or makes its writes fail, and checks the notice that the player then
 * sees. SaveThenDamage writes a save through PreferenceStore and alters the bytes on disk; the
 * first Play starts the game on that folder, so the damage has to come before it. One test needs
 * no game and checks only how the age of a backup is worded.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <utime.h>

#include <csignal>
#include <ctime>
#include <sstream>

#include "framework/save/save_rescue_window.h"
#include "platform/local/whole_file.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
#include "platform/scratch_folder.h"
#include "playtest/node_search.h"
#include "playtest/script_runner.h"
#include "playtest/session.h"

namespace {

/// The game on a data folder of its own, which a test may damage before the game starts.
class SaveNotices : public ::testing::Test {
protected:
    // Relies on the test having called Play at least once, as the session is empty until then.
    ~SaveNotices() override { session->Quit(); }

    /// With a backup taken `backupAge` seconds before, when one is given.
    void SaveThenDamage(const std::function<std::string(std::string)>& damage,
                        std::optional<time_t> backupAge = std::nullopt) {
        {
            // The store is destroyed at the end of this block, so that nothing holds the file when
            // its bytes are replaced and the backup is dated back.
            platform::PreferenceStore store(folder.path);
            store.SetString("Gold", "5000");
            store.SetInt("100_WorldUnlock", 1);  // or the welcome tip would cover the window
            ASSERT_TRUE(store.Commit());
            if (backupAge) store.KeepBackup();
        }
        if (backupAge) {
            // Dating the file back stands in for waiting: the age that the notice gives follows
            // from the backup's modification time.
            const utimbuf then{std::time(nullptr) - *backupAge, std::time(nullptr) - *backupAge};
            utime((folder / "prefs.db.backup").c_str(), &then);
        }
        const std::string file = folder / "prefs.db";
        platform::ReplaceWholeFile(file, damage(*platform::ReadWholeFile(file)));
    }

    void Play(std::string_view lines) {
        // The session is made on the first call and kept for the later ones, so a test can change
        // something between two scripts while the same game goes on.
        if (!session) {
            playtest::Session::Options options;
            options.dataDir = folder.path;
            session.emplace(options);
            runner.emplace(*session, output);
        }
        std::istringstream script{std::string(lines)};
        runner->Run(script, "Play");
    }

    // Members are destroyed in reverse order: the runner goes before the output and the session
    // that it was given, and the folder goes last.
    ScratchFolder folder;
    std::optional<playtest::Session> session;
    std::ostringstream output;
    std::optional<playtest::ScriptRunner> runner;
};

TEST_F(SaveNotices, ARepairedSaveIsToldOnceWhereItsDamagedFileIsKept) {
    SaveThenDamage([](std::string file) {
        file[20] = static_cast<char>(~file[20]);  // fails SQLite's check, but every row can be read
        return file;
    });
    Play(R"(
        start
        expect visible Win_SaveRescueWindow
        expect text Win_SaveRescueWindow/BG/title "Save repaired"
        expect visible Win_SaveRescueWindow/BG/stage/mended
        expect hidden Win_SaveRescueWindow/BG/txtFresh
        expect pref Gold = 5000
        tap Win_SaveRescueWindow/BG/btnOK
        wait 1
        expect hidden Win_SaveRescueWindow
        wait 5
        expect hidden Win_SaveRescueWindow
    )");
    // The window is hidden by now, but its nodes can still be found and read.
    std::string path = playtest::TextOf(playtest::NodeAt("Win_SaveRescueWindow/BG/txtPath"));
    // The label carries zero width spaces where the path may wrap. They are invisible but would
    // make the comparison fail, so each is cut out first.
    constexpr std::string_view wrapHere = "\u200B";
    for (auto at = path.find(wrapHere); at != path.npos; at = path.find(wrapHere)) path.erase(at, wrapHere.size());
    EXPECT_EQ(path, folder / "prefs.db.damaged");
}

TEST_F(SaveNotices, ASaveMendedFromItsBackupSaysHowOldTheBackupIs) {
    // No byte of the save is left, so Gold can only come from the backup. Its age of 200 seconds
    // reads as 3 minutes, with 40 seconds to spare for the start before it would read as 4.
    SaveThenDamage([](const std::string& file) { return std::string(file.size(), 'x'); }, 3 * 60 + 20);
    Play(R"(
        start
        expect visible Win_SaveRescueWindow
        expect text Win_SaveRescueWindow/BG/title "Save repaired"
        expect text Win_SaveRescueWindow/BG/txtMended "Your save was damaged. The chickens gathered up all they could read of it, and took the rest from a backup made 3 minutes ago. The damaged file is kept as:"
        expect pref Gold = 5000
    )");
}

TEST(SaveRescueWindow, GivesTheBackupsAgeInTheUnitThatAPlayerReads) {
    // The ages sit on both sides of each change of wording. Units are cut off, not rounded: 3599
    // seconds are 59.98 minutes and read as 59, and 5 hours and 59 seconds read as 5 hours.
    const std::pair<double, std::string> ages[] = {
        {0, "less than a minute ago"}, {59, "less than a minute ago"}, {60, "a minute ago"},
        {119, "a minute ago"},         {120, "2 minutes ago"},         {3599, "59 minutes ago"},
        {3600, "an hour ago"},         {5 * 3600 + 59, "5 hours ago"}, {86400, "a day ago"},
        {40 * 86400, "40 days ago"},
    };
    for (const auto& [seconds, age] : ages) {
        const SaveRescueWindow::Sentence sentence = SaveRescueWindow::Mended(3, seconds);
        // The text is a pattern that still needs its count, so the finished sentence is what gets
        // searched.
        EXPECT_NE(engine::Format(sentence.text, sentence.count).find("made " + age + "."), std::string::npos)
            << seconds << ": " << sentence.text;
    }
    // With 0 as the first argument the sentence leaves the backup out, although an age is given.
    EXPECT_EQ(SaveRescueWindow::Mended(0, 100).text.find("backup"), std::string_view::npos);
}

TEST_F(SaveNotices, ASaveWithNothingToReadIsToldItStartsAfresh) {
    // The same damage as with the backup above, but without one there is nothing to mend from.
    SaveThenDamage([](const std::string& file) { return std::string(file.size(), 'x'); });
    Play(R"(
        expect error "The save is damaged"
        start
        expect visible Win_SaveRescueWindow
        expect text Win_SaveRescueWindow/BG/title "A fresh start"
        expect visible Win_SaveRescueWindow/BG/stage/fresh
        expect visible Win_SaveRescueWindow/BG/txtFresh
        expect hidden Win_SaveRescueWindow/BG/txtMended
    )");
}

TEST_F(SaveNotices, TheNoticeStaysWhileSavesFailAndGoesWhenTheyWork) {
    Play(R"(
        expect error "Progress could not be saved"
        start
        wait 1
        expect hidden Win_SaveFailWindow
    )");
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A soft limit of 0 makes writes that would extend a file fail, much as a full disk does. The
    // hard limit stays as it was, so that the soft one can be raised again.
    const rlimit full{0, roomy.rlim_max};
    // Going over the limit also raises SIGXFSZ, which by default ends the process. Ignored, it
    // leaves just a failed write for the game to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Gives the store something to save while the limit is in force.
    platform::Prefs().SetString("Gold", "6000");
    Play(R"(
        wait 0.1
        expect visible Win_SaveFailWindow
        expect text Win_SaveFailWindow/band/txtDesc "Progress is not being saved! Free some disk space, or let the game write to its folder."
        wait 5
        expect visible Win_SaveFailWindow
    )");
    // Nothing is set again after this, so the notice can go only if the game tries once more by
    // itself, within the three seconds that follow.
    setrlimit(RLIMIT_FSIZE, &roomy);
    Play(R"(
        wait 3
        expect hidden Win_SaveFailWindow
        expect pref Gold = 6000
    )");
}

}  // namespace
