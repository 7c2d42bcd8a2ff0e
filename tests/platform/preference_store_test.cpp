/*
 * Tests the store that keeps the game's values in an SQLite file, mostly by what a second store
 * finds when it opens the same folder. Only one store may have a folder open, so a test closes
 * one, by ending its scope or its process, before it opens the next. File-size limits, changes of
 * user and sudden deaths happen in forked children, so that the test process stays as it was. The
 * damage tests write a sound file, replace it with a broken copy, and then compare what Rescued
 * reports with what the keys give.
 */
#include "platform/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <ctime>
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
    // _exit skips the destructors and exit handlers that the child copied from the test process.
    // The status starts at -1 and is 0 only after an exit with code 0, so a child killed by a
    // signal counts as false too.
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
    // The length is given because the text has a zero byte in it, where a plain C string would
    // end: 21 bytes, the zero, a space and 3 bytes for the last character make 26.
    const std::string odd("'); DROP TABLE prefs;\0 蛋", 26);
    {
        PreferenceStore store(folder / "new");
        store.SetInt("int", -2147483647 - 1);
        // A float that happens to be whole must stay a float: reading it as an integer below gives
        // the fallback 7.
        store.SetFloat("whole", 3);
        // SQLite turns a NaN into NULL when it is bound as a number, so this value needs care of
        // its own to come back.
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
    // Five reads of the wrong type, but of only three keys, so three warnings: int is read both as
    // a float and as a string.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetInt("whole", 7), 7);
    EXPECT_EQ(store.GetFloat("int", 7), 7);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    // Put back before the assertions, since a failed ASSERT returns at once and would leave the
    // global sink writing to a vector that is gone.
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
    // The order matters: each case finds the files that the earlier ones moved aside, and so gets
    // the next number. The last case keeps the full length, with the second half overwritten.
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
    // Read only after the last case, so that a later move that overwrote an earlier file would
    // show.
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
    // 4294967312 is 2^32 + 16 and the next is 2^62, so cutting them to 32 bits would give the
    // believable values 16 and 0 instead of the nearest limit.
    RunOn(folder / "prefs.db",
          "INSERT INTO prefs VALUES ('Far', 4294967312), ('Line', 4611686018427387904), "
          "('Low', -4294967312)");
    std::vector<std::string> warnings;
    const engine::Log::Sink former = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    // The sink covers only the opening, so the three warnings come from reading the rows then, not
    // from the GetInt calls below.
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
    // fewestKept is the least number of keys that must survive; keyCount + 1 means all of them,
    // the floors and Gold, and 0 means that there must be none.
    struct Damage {
        std::string name, file;
        std::size_t fewestKept;
    };
    // Damage to the header or the first page must cost nothing, while a lost second page may cost
    // nearly all. The page size is kept in two bytes, 4096 as 0x10 0x00; inverting the first gives
    // 0xEF00, which is no power of two.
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
            // A key may be lost, but one that is there must have its own value, not a neighbour's.
            for (int key = 0; key < keyCount; ++key) {
                if (store.HasKey(keyOf(key))) {
                    ASSERT_EQ(store.GetInt(keyOf(key)), key) << damage.name;
                }
            }
            if (store.HasKey("Gold")) {
                EXPECT_EQ(store.GetString("Gold"), std::string(3000, '9')) << damage.name;
            }
            fs::remove(store.Rescued().movedTo);
            // Saves what was read back; the reopened store must then hold exactly as many keys as
            // kept reported.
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
        // A file-size limit of 0 makes writes to a file fail, as a full disk would. SIGXFSZ has to
        // be ignored, or the first such write would kill the child. Only the soft limit goes down,
        // so that it can be raised again.
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);

        PreferenceStore store(folder.path);
        store.SetInt("Gold", store.GetInt("Gold") + 1);
        if (store.Commit()) return false;
        setrlimit(RLIMIT_FSIZE, &roomy);
        // No value is set again: the frames alone have to retry the write that failed. 5 + 1 gives
        // the 6 that the parent reads.
        for (int frame = 0; frame < 200; ++frame) store.EndFrame();
        return true;
    }));
    EXPECT_EQ(PreferenceStore(folder.path).GetInt("Gold"), 6);
}

TEST(PreferenceStore, PlaysOnFromAReadOnlyFolderAndRefusesAnUnreadableSave) {
    constexpr uid_t nobody = 65534;  // permissions do not bind root
    const auto asPlayer = [](const std::function<bool()>& body) {
        // Root could read and write in spite of the permissions, so a root run gives up its rights
        // first, and does so in the child, since the test process still needs them.
        return HoldsInChild([&] { return (geteuid() != 0 || setuid(nobody) == 0) && body(); });
    };
    // The second time round the writer exits with its store still open, so the read-only opening
    // has to take the 5 from the journal.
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
            // The commit fails, but the new value still counts in memory, so the game can go on.
            return !store.Commit() && store.GetInt("Gold") == 6;
        }));

        fs::permissions(folder / "prefs.db", fs::perms::none);
        EXPECT_TRUE(asPlayer([&] {
            // An unreadable save must not be taken for a missing one, which would start the player
            // from nothing.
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
    // Frame 0 is a folder in which no frame was saved, where a missing key reads as an empty text.
    // The frame number at the end tells the frames apart.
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
                    // Asks for a save in the middle of the frame. If it wrote at once, a kill
                    // before EndFrame would leave the new number beside the texts of the frame
                    // before, and the comparison below would fail.
                    store.Save();
                    for (int key = 0; key < keyCount; ++key) store.SetString(std::to_string(key), textOf(frame));
                    store.EndFrame();
                }
            }
            // The seed is fixed, so the delays are the same in each run, but where a kill lands
            // still depends on the machine.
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

/// A store the size of a long-played game's: the wallet's keys sort after the floors', on its last pages.
struct PlayedStore {
    static constexpr int floorCount = 648;
    static constexpr std::size_t page = 4096;

    static std::string FloorKey(int floor) { return fmt::format("{}_Floor_{}", floor % 9, floor); }

    /// `round` changes every value, so that two rounds tell which one a value comes from.
    static void Play(PreferenceStore& store, int round) {
        // Floor 10 is 1010 after round 1 and 2010 after round 2; with 648 floors and steps of
        // 1000, no floor's number occurs in both. After has to be changed along with this, as it
        // builds the same values.
        store.SetString("Gold", fmt::format("{}000", round));
        store.SetString("Diamond", fmt::format("{}5", round));
        for (int floor = 0; floor < floorCount; ++floor) store.SetInt(FloorKey(floor), round * 1000 + floor);
        ASSERT_TRUE(store.Commit());
    }

    /// Every key, with its value after `round`.
    static PreferenceStore::Values After(int round) {
        PreferenceStore::Values values{{"Gold", fmt::format("{}000", round)}, {"Diamond", fmt::format("{}5", round)}};
        for (int floor = 0; floor < floorCount; ++floor) values.emplace(FloorKey(floor), round * 1000 + floor);
        return values;
    }
};

/// The type byte of each page of a table's tree: 10 for a leaf.
bool IsLeaf(const std::string& file, std::size_t page) {
    // Pages are counted from 0 here, and the first one starts with the file's own header of 100
    // bytes.
    const std::size_t header = page == 0 ? 100 : 0;
    return file[page * PlayedStore::page + header] == 10;
}

std::size_t PageHolding(const std::string& file, std::string_view text) {
    return file.find(text) / PlayedStore::page;
}

std::string LeafOverwrittenByAnother(std::string file) {
    // The copy is a well-formed leaf, so nothing within it looks wrong; only comparing it with the
    // rest of the tree tells. The search for another leaf starts at page 1 and so passes over the
    // first page.
    const std::size_t gold = PageHolding(file, "Gold");
    std::size_t other = 1;
    while (other == gold || !IsLeaf(file, other)) ++other;
    file.replace(gold * PlayedStore::page, PlayedStore::page, file, other * PlayedStore::page, PlayedStore::page);
    return file;
}

std::string LastPageScrambled(std::string file) {
    std::mt19937 random(3);
    for (std::size_t at = file.size() - PlayedStore::page; at < file.size(); ++at)
        file[at] = static_cast<char>(random());
    return file;
}

std::string LastPageCellsFlipped(std::string file) {
    // Eight bytes spread over the cells, which fill the page from its end.
    for (std::size_t back = 1; back <= 8; ++back) {
        // Multiplies before dividing: the bytes lie 204, 409 and so on up to 1638 from the end of
        // the file.
        const std::size_t at = file.size() - back * PlayedStore::page / 20;
        file[at] = static_cast<char>(~file[at]);
    }
    return file;
}

/// The values that a lookup by key still gives from the file, as SQLite reads it.
PreferenceStore::Values ReadableOneByOne(const std::string& contents, const PreferenceStore::Values& keys) {
    // SQLite gets a copy in a folder of its own, so the folder under test is not touched. Only the
    // keys matter; the values in keys are not used.
    ScratchFolder folder;
    EXPECT_TRUE(ReplaceWholeFile(folder / "copy.db", contents));
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / "copy.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr);
    PreferenceStore::Values readable;
    for (const auto& [key, value] : keys) {
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // A lookup that runs into a broken page gives an error instead of a row, and the key is
        // left out.
        if (sqlite3_step(row) == SQLITE_ROW) {
            if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
                readable.emplace(key, sqlite3_column_int(row, 0));
            } else {
                readable.emplace(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))));
            }
        }
        sqlite3_reset(row);
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    return readable;
}

/// The store as the game saw it, with its journal checkpointed into the file, and the store after it was damaged.
std::string PlayedFile(const std::string& folder, int rounds, bool backUp) {
    {
        PreferenceStore store(folder);
        for (int round = 1; round <= rounds; ++round) {
            PlayedStore::Play(store, round);
            // The backup is taken after round 1 only, so later rounds are in the file but not in
            // the backup.
            if (backUp && round == 1) store.KeepBackup();
        }
    }
    // Moves the journal into the file and empties it; pages left in a journal could otherwise hide
    // the damage that the tests do to the file alone.
    RunOn(folder + "/prefs.db", "PRAGMA wal_checkpoint(TRUNCATE)");
    return *ReadWholeFile(folder + "/prefs.db");
}

TEST(PreferenceStore, TheFullCheckFindsALeafThatHoldsAnothersRows) {
    ScratchFolder folder;
    const std::string damaged = LeafOverwrittenByAnother(PlayedFile(folder.path, 1, false));
    ReplaceWholeFile(folder / "prefs.db", damaged);
    PreferenceStore store(folder.path);
    ASSERT_FALSE(store.Rescued().movedTo.empty()) << "the quick check passes it";
    EXPECT_EQ(ReadWholeFile(store.Rescued().movedTo), damaged);
    EXPECT_GT(store.Rescued().kept, PlayedStore::floorCount / 2u);
    for (const auto& [key, value] : PlayedStore::After(1)) {
        if (const auto* kept = store.Find(key)) {
            EXPECT_EQ(*kept, value) << key;
        }
    }
}

TEST(PreferenceStore, LooksUpEachKeyThatTheScansStopBefore) {
    ScratchFolder folder;
    const std::string damaged = LastPageCellsFlipped(PlayedFile(folder.path, 1, false));
    const PreferenceStore::Values played = PlayedStore::After(1);
    PreferenceStore::Values readable = ReadableOneByOne(damaged, played);
    // What reads back wrong is what the damage hit.
    std::erase_if(readable, [&](const auto& entry) { return played.at(entry.first) != entry.second; });
    ASSERT_TRUE(readable.contains("Gold") && readable.contains("Diamond"));
    ReplaceWholeFile(folder / "prefs.db", damaged);
    std::size_t kept = 0;
    {
        PreferenceStore store(folder.path);
        ASSERT_FALSE(store.Rescued().movedTo.empty());
        for (const auto& [key, value] : readable) {
            const auto* found = store.Find(key);  // as the game reads its keys
            ASSERT_NE(found, nullptr) << key << " reads on its own";
            EXPECT_EQ(*found, value) << key;
        }
        kept = store.Rescued().kept;
        EXPECT_GE(kept, readable.size());
        ASSERT_TRUE(store.Commit());
    }
    PreferenceStore reopened(folder.path);
    EXPECT_TRUE(reopened.Rescued().movedTo.empty());
    for (const auto& [key, value] : readable) EXPECT_TRUE(reopened.HasKey(key)) << key << " was saved anew";
}

TEST(PreferenceStore, TakesWhatDamageCostFromTheLastSoundBackup) {
    struct Damage {
        std::string name;
        std::function<std::string(std::string)> store, backup;
    };
    const auto untouched = [](std::string file) { return file; };
    const auto onePageShort = [](const std::string& file) { return file.substr(0, file.size() - PlayedStore::page); };
    const Damage damages[] = {
        {"a leaf overwritten by another", LeafOverwrittenByAnother, untouched},
        {"the last page scrambled", LastPageScrambled, untouched},
        {"one page short", onePageShort, untouched},
        {"nothing but noise", [](const std::string& file) { return std::string(file.size(), 'x'); }, untouched},
        {"cut to nothing", [](const std::string&) { return std::string(); }, untouched},
        {"the backup damaged too", LastPageScrambled, LastPageScrambled},
        {"the backup's leaf overwritten too", LeafOverwrittenByAnother, LeafOverwrittenByAnother},
    };
    constexpr double backupAge = 180;
    const PreferenceStore::Values backedUp = PlayedStore::After(1), latest = PlayedStore::After(2);
    for (const Damage& damage : damages) {
        ScratchFolder folder;
        const std::string played = PlayedFile(folder.path, 2, true);  // a round of play after the backup
        const std::string backup = folder / "prefs.db.backup";
        ASSERT_EQ(PreferenceStore::Values(ReadableOneByOne(*ReadWholeFile(backup), backedUp)), backedUp);
        ReplaceWholeFile(backup, damage.backup(*ReadWholeFile(backup)));
        // The backup's age is read from its file time, so the time is set back after the last
        // write to it.
        const utimbuf then{std::time(nullptr) - static_cast<time_t>(backupAge),
                           std::time(nullptr) - static_cast<time_t>(backupAge)};
        utime(backup.c_str(), &then);
        ReplaceWholeFile(folder / "prefs.db", damage.store(played));

        PreferenceStore store(folder.path);
        const PreferenceStore::Rescue& rescue = store.Rescued();
        ASSERT_FALSE(rescue.movedTo.empty()) << damage.name;
        std::size_t lost = 0, older = 0;
        // Round 1 and round 2 differ in every value, so a value from round 1 can only have come
        // from the backup, and any other must be the latest.
        for (const auto& [key, value] : latest) {
            const auto* found = store.Find(key);
            lost += found == nullptr;
            older += found && *found == backedUp.at(key);
            if (found && *found != backedUp.at(key)) {
                EXPECT_EQ(*found, value) << damage.name << ": " << key;
            }
        }
        // The case's name decides which rules hold: a case that damages the backup has to have the
        // word in its name, and no other may.
        const bool backupSound = damage.name.find("backup") == std::string::npos;
        if (backupSound) {
            EXPECT_EQ(lost, 0u) << damage.name;
            EXPECT_EQ(older, rescue.fromBackup) << damage.name << ": the backup gives only what the file lost";
            EXPECT_GT(rescue.fromBackup, 0u) << damage.name;
            EXPECT_NEAR(rescue.backupAge, backupAge, 5) << damage.name;
        } else {
            EXPECT_GT(lost, 0u) << damage.name;
            EXPECT_EQ(older, 0u) << damage.name << ": a damaged backup is never used";
            EXPECT_EQ(rescue.fromBackup, 0u) << damage.name;
        }
        // There are 650 keys, 648 floors and two currencies. kept counts those taken from the
        // backup as well, so a sound backup brings it to 650.
        EXPECT_EQ(rescue.kept, latest.size() - lost) << damage.name;
    }
}

TEST(PreferenceStore, RenewsTheBackupAfterFiveMinutesOfPlayOnlyWhenSomethingWasSaved) {
    ScratchFolder folder;
    const std::string backup = folder / "prefs.db.backup";
    PreferenceStore store(folder.path);
    store.SetInt("Gold", 1);
    // One second short of the limit gives no backup; the single second that follows completes the
    // time.
    store.Played(PreferenceStore::backupEvery - 1);
    store.EndFrame();
    EXPECT_FALSE(fs::exists(backup));
    store.Played(1);
    store.EndFrame();
    ASSERT_TRUE(fs::exists(backup));
    const auto taken = fs::last_write_time(backup);
    // The full time passes again and a backup is even asked for outright, but nothing was saved
    // since, so the file keeps its time.
    store.Played(PreferenceStore::backupEvery);
    store.EndFrame();
    store.KeepBackup();
    EXPECT_EQ(fs::last_write_time(backup), taken) << "nothing new to keep";
    store.SetInt("Gold", 2);
    store.EndFrame();
    store.KeepBackup();
    EXPECT_EQ(ReadableOneByOne(*ReadWholeFile(backup), {{"Gold", 0}}).at("Gold"), PreferenceStore::Value(2));
    EXPECT_FALSE(fs::exists(backup + "-new"));
}

TEST(PreferenceStore, AKillWhileBackingUpLeavesAWholeBackup) {
    // 200 texts of 5000 bytes make about a megabyte, enough for a backup to take a while.
    // Neighbouring rounds have different letters, so a mixture of the two shows.
    const auto letterOf = [](int round) { return std::string(5000, static_cast<char>('a' + round % 26)); };
    ScratchFolder folder;
    std::mt19937 random(4);
    int lastRound = 0, inTheMiddle = 0;
    constexpr int kills = 30;
    for (int kill = 0; kill < kills; ++kill) {
        // The writer tells down a pipe when each backup starts and ends, so that the kill falls at a random moment of
        // a backup however slowly this build or this machine runs.
        int rounds[2];
        ASSERT_EQ(pipe(rounds), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            close(rounds[0]);
            PreferenceStore store(folder.path);
            const auto tell = [&rounds] {
                const char mark = 1;
                if (write(rounds[1], &mark, 1) != 1) _exit(1);
            };
            for (int round = store.GetInt("round") + 1;; ++round) {
                store.SetInt("round", round);
                for (int key = 0; key < 200; ++key) store.SetString(std::to_string(key), letterOf(round));
                store.Commit();
                tell();
                store.KeepBackup();
                tell();
            }
        }
        // The parent's writing end has to go, or its reads would wait for ever after the child has
        // died instead of seeing the end of the pipe.
        close(rounds[1]);
        char mark = 0;
        // The marks alternate between start and end. The first two time one whole backup, and the
        // third starts the one that is to be cut short.
        ASSERT_EQ(read(rounds[0], &mark, 1), 1);
        const auto begun = std::chrono::steady_clock::now();
        ASSERT_EQ(read(rounds[0], &mark, 1), 1);
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun).count();
        ASSERT_EQ(read(rounds[0], &mark, 1), 1);  // the next backup starts
        // Sleeps for a random part of the time measured; the 1 keeps the divisor from being zero.
        usleep(static_cast<useconds_t>(random() % std::max<std::int64_t>(took, 1)));
        ::kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        close(rounds[0]);
        // A file ending in -new is what a cut-short backup leaves, so this counts the kills that
        // hit one. It is looked for before a store opens the folder again.
        inTheMiddle += fs::exists(folder / "prefs.db.backup-new");
        if (!fs::exists(folder / "prefs.db.backup")) continue;
        {
            ScratchFolder copy;  // the backup, opened as a save: it passes the full check and holds one whole round
            fs::copy_file(folder / "prefs.db.backup", copy / "prefs.db");
            const PreferenceStore backup(copy.path);
            ASSERT_TRUE(backup.Rescued().movedTo.empty()) << "kill " << kill;
            const int round = backup.GetInt("round");
            for (int key = 0; key < 200; ++key) ASSERT_EQ(backup.GetString(std::to_string(key)), letterOf(round));
            EXPECT_GE(round, lastRound);
            lastRound = round;
        }
        PreferenceStore store(folder.path);
        ASSERT_TRUE(store.Rescued().movedTo.empty());
    }
    EXPECT_GT(lastRound, 0);
    EXPECT_GT(inTheMiddle, kills / 4) << "kills that fell while a backup was written";
}

}  // namespace
}  // namespace platform
