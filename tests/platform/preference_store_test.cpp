#include "platform/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <random>

#include "engine/core/log.h"
#include "platform/local/whole_file.h"
#include "platform/platform.h"
#include "scratch_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Runs `body` in a process that ends without any clean-up, and tells whether it returned true.
bool HoldsInChild(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body() ? 0 : 1);
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

void SaveGold(const std::string& folder, int gold) {
    PreferenceStore store(folder);
    store.SetInt("Gold", gold);
    ASSERT_TRUE(store.Commit());
}

TEST(PreferenceStore, KeepsValuesAndTheirTypesAcrossRuns) {
    ScratchFolder folder;
    const std::string odd("'); DROP TABLE prefs;\0 蛋", 26);
    {
        PreferenceStore store(folder / "new");
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("whole", 3);
        store.SetFloat("nan", NAN);
        store.SetString("digits", "12");
        store.SetString(odd, odd);
        store.SetInt("gone", 1);
        ASSERT_TRUE(store.Commit());
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Commit());
        store.SetInt("uncommitted", 1);
    }
    PreferenceStore store(folder / "new");
    EXPECT_EQ(store.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("whole"), 3);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetString(odd), odd);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("uncommitted"));

    std::vector<std::string> warnings;
    const engine::Log::Sink former = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetInt("whole", 7), 7);
    EXPECT_EQ(store.GetFloat("int", 7), 7);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    engine::Log::SetSink(former);
    ASSERT_EQ(warnings.size(), 3u) << "once a key";
    EXPECT_EQ(warnings[0], R"(The saved value "digits" is a text, not a whole number, and is read as missing)");
}

TEST(PreferenceStore, RefusesASecondCopyUntilTheFirstEnds) {
    ScratchFolder folder;
    {
        PreferenceStore first(folder.path);
        EXPECT_THROW(PreferenceStore second(folder.path), SecondCopyError);
    }
    EXPECT_NO_THROW(PreferenceStore third(folder.path));
}

TEST(PreferenceStore, MovesEachDamagedFileAsideUntouched) {
    ScratchFolder folder;
    SaveGold(folder.path, 5);
    const std::string sound = *ReadWholeFile(folder / "prefs.db");
    const std::size_t half = sound.size() / 2;
    const std::pair<std::string, std::string> cases[] = {
        {"prefs.db.damaged", std::string(5000, 'x')},
        {"prefs.db.damaged-2", sound.substr(0, half)},
        {"prefs.db.damaged-3", sound.substr(0, half) + std::string(half, '\xff')},
    };
    for (const auto& [aside, damaged] : cases) {
        ReplaceWholeFile(folder / "prefs.db", damaged);
        EXPECT_FALSE(PreferenceStore(folder.path).HasKey("Gold")) << aside;
        SaveGold(folder.path, 6);
        EXPECT_EQ(PreferenceStore(folder.path).GetInt("Gold"), 6);
    }
    for (const auto& [aside, damaged] : cases) EXPECT_EQ(ReadWholeFile(folder / aside), damaged) << aside;
}

/// Changes the file as another program would.
void RunOn(const std::string& file, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST(PreferenceStore, ReadsAWholeNumberBeyond32BitsAsTheNearestThatFits) {
    ScratchFolder folder;
    SaveGold(folder.path, 5);
    RunOn(folder / "prefs.db",
          "INSERT INTO prefs VALUES ('Far', 4294967312), ('Line', 4611686018427387904), "
          "('Low', -4294967312)");
    std::vector<std::string> warnings;
    const engine::Log::Sink former = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    PreferenceStore store(folder.path);
    engine::Log::SetSink(former);
    EXPECT_EQ(store.GetInt("Far"), 2147483647);
    EXPECT_EQ(store.GetInt("Line"), 2147483647);
    EXPECT_EQ(store.GetInt("Low"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("Gold"), 5);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], R"(The saved value "Far" cannot be 4294967312 and is read as 2147483647)");
}

TEST(PreferenceStore, ReadsBackWhatADamagedFileStillHolds) {
    ScratchFolder folder;
    constexpr int keyCount = 500;  // several pages
    const auto keyOf = [](int key) { return fmt::format("{}_Floor_{}", key % 7, key); };
    {
        PreferenceStore store(folder.path);
        store.SetString("Gold", std::string(3000, '9'));  // longer than a page holds
        ASSERT_TRUE(store.Commit());
        for (int key = 0; key < keyCount; ++key) store.SetInt(keyOf(key), key);  // the last pages hold these
        ASSERT_TRUE(store.Commit());
    }
    const std::string sound = *ReadWholeFile(folder / "prefs.db");
    constexpr std::size_t page = 4096;
    ASSERT_GT(sound.size(), 4 * page);
    const auto flipped = [&](std::size_t at) {
        std::string file = sound;
        file[at] = static_cast<char>(~file[at]);
        return file;
    };
    const auto zeroed = [&](std::size_t from, std::size_t count) {
        std::string file = sound;
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(from), count, '\0');
        return file;
    };
    struct Damage {
        std::string name, file;
        std::size_t fewestKept;
    };
    const Damage damages[] = {
        {"header byte 20", flipped(20), keyCount + 1},
        {"header byte 32", flipped(32), keyCount + 1},
        {"header byte 36", flipped(36), keyCount + 1},
        {"header byte 52", flipped(52), keyCount + 1},
        {"header byte 64", flipped(64), keyCount + 1},
        {"page size", flipped(16), keyCount + 1},
        {"first page zeroed", zeroed(0, page), keyCount + 1},
        {"second page zeroed", zeroed(page, page), 1},
        {"the last page zeroed", zeroed(sound.size() - page, page), keyCount / 2},
        {"cut after four pages", sound.substr(0, 4 * page), 1},
        {"cut in the last page", sound.substr(0, sound.size() - page / 2), keyCount / 2},
        {"its last bytes cut", sound.substr(0, sound.size() - 100), keyCount - 20},
        {"nothing but the first page", sound.substr(0, page), 0},
        {"all zero", std::string(sound.size(), '\0'), 0},
    };
    for (const Damage& damage : damages) {
        ReplaceWholeFile(folder / "prefs.db", damage.file);
        std::size_t kept = 0;
        {
            PreferenceStore store(folder.path);
            EXPECT_FALSE(store.Rescued().movedTo.empty()) << damage.name;
            EXPECT_EQ(ReadWholeFile(store.Rescued().movedTo), damage.file) << damage.name;
            kept = store.Rescued().kept;
            EXPECT_GE(kept, damage.fewestKept) << damage.name;
            if (damage.fewestKept == 0) {
                EXPECT_EQ(kept, 0u) << damage.name;
            }
            for (int key = 0; key < keyCount; ++key) {
                if (store.HasKey(keyOf(key))) {
                    ASSERT_EQ(store.GetInt(keyOf(key)), key) << damage.name;
                }
            }
            if (store.HasKey("Gold")) {
                EXPECT_EQ(store.GetString("Gold"), std::string(3000, '9')) << damage.name;
            }
            fs::remove(store.Rescued().movedTo);
            ASSERT_TRUE(store.Commit());
        }
        PreferenceStore reopened(folder.path);
        EXPECT_TRUE(reopened.Rescued().movedTo.empty()) << damage.name << ": what was read back is saved soundly";
        int found = 0;
        for (int key = 0; key < keyCount; ++key) found += reopened.HasKey(keyOf(key));
        EXPECT_EQ(static_cast<std::size_t>(found + reopened.HasKey("Gold")), kept) << damage.name;
    }
}

TEST(PreferenceStore, RetriesAWriteThatAFullDiskRefused) {
    ScratchFolder folder;
    SaveGold(folder.path, 5);
    EXPECT_TRUE(HoldsInChild([&] {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);

        PreferenceStore store(folder.path);
        store.SetInt("Gold", store.GetInt("Gold") + 1);
        if (store.Commit()) return false;
        setrlimit(RLIMIT_FSIZE, &roomy);
        for (int frame = 0; frame < 200; ++frame) store.EndFrame();
        return true;
    }));
    EXPECT_EQ(PreferenceStore(folder.path).GetInt("Gold"), 6);
}

TEST(PreferenceStore, PlaysOnFromAReadOnlyFolderAndRefusesAnUnreadableSave) {
    constexpr uid_t nobody = 65534;  // permissions do not bind root
    const auto asPlayer = [](const std::function<bool()>& body) {
        return HoldsInChild([&] { return (geteuid() != 0 || setuid(nobody) == 0) && body(); });
    };
    for (const bool crashed : {false, true}) {
        ScratchFolder folder;
        ASSERT_TRUE(HoldsInChild([&] {
            PreferenceStore store(folder.path);
            store.SetInt("Gold", 5);
            store.Commit();
            if (crashed) _exit(0);  // leaves the value in the journal alone
            return true;
        }));
        for (const auto& file : fs::directory_iterator(folder.path)) fs::permissions(file, fs::perms(0444));
        fs::permissions(folder.path, fs::perms(0555));
        EXPECT_TRUE(asPlayer([&] {
            PreferenceStore store(folder.path);
            store.SetInt("Gold", store.GetInt("Gold") + 1);
            return !store.Commit() && store.GetInt("Gold") == 6;
        }));

        fs::permissions(folder / "prefs.db", fs::perms::none);
        EXPECT_TRUE(asPlayer([&] {
            try {
                PreferenceStore store(folder.path);
            } catch (const StartError&) {
                return true;
            }
            return false;
        }));

        fs::permissions(folder.path, fs::perms(0755));
        fs::permissions(folder / "prefs.db", fs::perms(0644));
        EXPECT_EQ(PreferenceStore(folder.path).GetInt("Gold"), 5);
    }
}

TEST(PreferenceStore, AKilledWriterLeavesWholeFramesOnly) {
    constexpr int keyCount = 40;
    const auto textOf = [](int frame) { return frame == 0 ? "" : std::string(600, 'x') + std::to_string(frame); };
    std::mt19937 random(1);
    int framesSeen = 0;

    // Several folders, so that some kills land while the file is first being made.
    for (int round = 0; round < 15; ++round) {
        ScratchFolder folder;
        int lastFrame = 0;
        for (const unsigned longestLife : {3000u, 10000u, 30000u, 60000u}) {  // microseconds
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                PreferenceStore store(folder.path);
                for (int frame = store.GetInt("frame") + 1;; ++frame) {
                    store.SetInt("frame", frame);
                    store.Save();
                    for (int key = 0; key < keyCount; ++key) store.SetString(std::to_string(key), textOf(frame));
                    store.EndFrame();
                }
            }
            usleep(random() % longestLife);
            kill(writer, SIGKILL);
            waitpid(writer, nullptr, 0);

            PreferenceStore store(folder.path);
            ASSERT_FALSE(fs::exists(folder / "prefs.db.damaged"));
            const int frame = store.GetInt("frame");
            ASSERT_GE(frame, lastFrame);
            for (int key = 0; key < keyCount; ++key) ASSERT_EQ(store.GetString(std::to_string(key)), textOf(frame));
            lastFrame = frame;
        }
        framesSeen += lastFrame;
    }
    EXPECT_GT(framesSeen, 0);
}

}  // namespace
}  // namespace platform
