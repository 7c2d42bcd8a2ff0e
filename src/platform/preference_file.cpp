#include "platform/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "platform/local/whole_file.h"
#include "platform/platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
constexpr const char* journalSuffix = "-wal";
constexpr const char* backupSuffix = ".backup";
constexpr const char* draftSuffix = "-new";  // a backup being written
constexpr const char* tableColumns = "(key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// A failed SQLite call.
struct DatabaseError {
    int code;
    std::string message;

    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

void Check(sqlite3* database, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError{code, sqlite3_errmsg(database)};
    }
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

/// One prepared statement.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : database(connection) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, std::int32_t value) { Check(database, sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { Check(database, sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(database, sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), nullptr));
    }

    bool NextRow() {
        const int code = sqlite3_step(statement);
        Check(database, code);
        return code == SQLITE_ROW;
    }
    void Run() {
        NextRow();
        sqlite3_reset(statement);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
    /// `key` names the value in a warning.
    PreferenceStore::Value Value(int column, std::string_view key) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return WholeNumber(sqlite3_column_int64(statement, column), key);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps a NaN
            default: return Text(column);
        }
    }

private:
    /// The store keeps 32 bits; a wider number can only come from outside the game.
    static std::int32_t WholeNumber(sqlite3_int64 value, std::string_view key) {
        using Limits = std::numeric_limits<std::int32_t>;
        if (value >= Limits::min() && value <= Limits::max()) return static_cast<std::int32_t>(value);
        const std::int32_t nearest = value > 0 ? Limits::max() : Limits::min();
        engine::Log::Warning("The saved value \"{}\" cannot be {} and is read as {}", key, value, nearest);
        return nearest;
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// Adds the rows that a query gives until it meets damage. A key read already keeps its value.
void ReadRows(sqlite3* database, const std::string& query, PreferenceStore::Values& values) {
    try {
        Statement rows(database, query.c_str());
        while (rows.NextRow()) {
            std::string key = rows.Text(0);
            if (!values.contains(key)) values.emplace(key, rows.Value(1, key));
        }
    } catch (const DatabaseError&) {
    }
}

/// The full check: the quick one passes a page that holds another page's rows, since it does not compare a page's
/// keys with its parent's.
void CheckWhole(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError{SQLITE_CORRUPT, "its pages are inconsistent"};
}

/// The value of one key, found through the table's own tree: a damaged row elsewhere does not stand in its way.
std::optional<PreferenceStore::Value> LookUpIn(sqlite3* database, const std::string& key) {
    try {
        Statement row(database, "SELECT value FROM prefs WHERE key = ?");
        row.Bind(1, key);
        if (row.NextRow()) return row.Value(0, key);
    } catch (const DatabaseError&) {
    }
    return std::nullopt;
}

PreferenceStore::Values ReadAll(sqlite3* database) {
    CheckWhole(database);

    PreferenceStore::Values values;
    if (!Statement(database, "SELECT 1 FROM sqlite_master").NextRow()) return values;  // ended before its first commit
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.NextRow()) {
        std::string key = rows.Text(0);
        values.emplace(key, rows.Value(1, key));
    }
    return values;
}

/// The size that the file's header gives its pages, or SQLite's default when the header is damaged.
std::size_t PageSize(const std::string& file) {
    constexpr std::size_t fallback = 4096, smallest = 512, largest = 65536;
    if (file.size() < 18) return fallback;
    std::size_t size = static_cast<unsigned char>(file[16]) << 8 | static_cast<unsigned char>(file[17]);
    if (size == 1) size = largest;
    return size >= smallest && size <= largest && (size & (size - 1)) == 0 ? size : fallback;
}

void PutBigEndian(unsigned char* at, std::uint32_t value) {
    for (int byte = 3; byte >= 0; --byte, value >>= 8) at[byte] = static_cast<unsigned char>(value);
}

/// A first page that describes nothing but an empty table, in pages of that size.
std::string FreshFirstPage(std::size_t pageSize) {
    sqlite3* connection = nullptr;
    sqlite3_open(":memory:", &connection);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(connection, sqlite3_close);
    Execute(connection, fmt::format("PRAGMA page_size = {}; CREATE TABLE prefs {}", pageSize, tableColumns).c_str());
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> image(sqlite3_serialize(connection, "main", &size, 0),
                                                          sqlite3_free);
    if (!image || static_cast<std::size_t>(size) < pageSize) throw DatabaseError{SQLITE_NOMEM, "no memory"};
    return {reinterpret_cast<const char*>(image.get()), pageSize};
}

/// Reads the whole pages in memory under a fresh first page, each of them as the root of a table of its own, so that
/// a leaf whose parents are lost still gives its rows, and a damaged header or schema hides nothing.
void ReadPages(const std::string& file, std::size_t pageSize, PreferenceStore::Values& values) {
    const std::size_t pages = file.size() / pageSize;
    if (pages < 2) return;
    const std::string first = FreshFirstPage(pageSize);

    const std::size_t bytes = pages * pageSize;
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes));
    if (!image) return;
    std::memcpy(image, first.data(), pageSize);
    std::memcpy(image + pageSize, file.data() + pageSize, (pages - 1) * pageSize);
    PutBigEndian(image + 28, static_cast<std::uint32_t>(pages));  // the page count, valid for this change counter
    std::memcpy(image + 92, image + 24, 4);

    sqlite3* connection = nullptr;
    sqlite3_open(":memory:", &connection);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(connection, sqlite3_close);
    // The database frees the image, even when it refuses it.
    constexpr unsigned ownedByDatabase = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
    const auto size = static_cast<sqlite3_int64>(bytes);
    if (sqlite3_deserialize(connection, "main", image, size, size, ownedByDatabase) != SQLITE_OK) return;
    sqlite3_db_config(connection, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
    try {
        Execute(connection, "BEGIN");
        Statement table(connection, "INSERT INTO sqlite_master VALUES ('table', ?1, ?1, ?2, ?3)");
        for (std::size_t page = 2; page <= pages; ++page) {
            const std::string name = fmt::format("page{}", page);
            const std::string sql = fmt::format("CREATE TABLE {} {}", name, tableColumns);
            table.Bind(1, name);
            table.Bind(2, static_cast<std::int32_t>(page));
            table.Bind(3, sql);
            table.Run();
        }
        Execute(connection, "PRAGMA schema_version = 1000; COMMIT");  // a new version makes the schema be read anew
    } catch (const DatabaseError&) {
        return;
    }
    for (std::size_t page = 2; page <= pages; ++page) {
        for (const char* order : {"", " DESC"}) {  // a scan stops at the first damaged row, so from both ends
            ReadRows(connection, fmt::format("SELECT key, value FROM page{} ORDER BY key{}", page, order), values);
        }
    }
}

std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri;
}

bool IsMissing(const std::string& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

/// Waits until the file, or a folder's list of names, is on the disk.
void Sync(const std::string& path, int flags) {
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    if (file >= 0) close(file);
    if (!synced) throw DatabaseError{SQLITE_IOERR, fmt::format("{} cannot be written to the disk", path)};
}

/// Seconds since the file was last written.
double Age(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return 0;
    return std::max(0.0, std::difftime(std::time(nullptr), status.st_mtime));
}

/// The rows of every page. A page that was cut short is read twice, its end filled once with zeros and once with
/// ones: a row that reads the same both times lies wholly in what is left of it.
void ReadEachPage(const std::string& file, PreferenceStore::Values& values) {
    const std::size_t pageSize = PageSize(file);
    const std::size_t missing = (pageSize - file.size() % pageSize) % pageSize;
    if (missing == 0) return ReadPages(file, pageSize, values);
    PreferenceStore::Values withZeros, withOnes;
    ReadPages(file + std::string(missing, '\0'), pageSize, withZeros);
    ReadPages(file + std::string(missing, '\xff'), pageSize, withOnes);
    for (auto& [key, value] : withZeros) {
        const auto other = withOnes.find(key);
        if (other != withOnes.end() && other->second == value && !values.contains(key)) values.emplace(key, value);
    }
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PreferenceFile::PreferenceFile(std::string dataFolder)
    : folder(std::move(dataFolder)), path(folder + "/prefs.db"), backupPath(path + backupSuffix) {
    Lock();
}

PreferenceFile::~PreferenceFile() {
    writer.reset();
    if (lock >= 0) close(lock);
}

// The lock is on the folder itself: it needs no write access, and the system frees it however the process ends.
bool PreferenceFile::Lock() {
    if (lock >= 0) return true;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) return false;
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        lock = -1;
        throw SecondCopyError(folder);
    }
    return true;
}

PreferenceFile::Database PreferenceFile::Open(const std::string& file, int flags, const char* query) const {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2((FileUri(file) + query).c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    Database database(connection);
    Check(connection, code);
    // A sole user needs no shared-memory file, which a full or read-only disk could not provide.
    Execute(connection, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

PreferenceFile::Database PreferenceFile::OpenWithoutWriting(const std::string& file) const {
    // An immutable file's journal is ignored, so that way is only for a file that has none.
    Database database =
        Open(file, SQLITE_OPEN_READONLY, IsMissing(file + journalSuffix) ? "?immutable=1" : "?vfs=unix-none");
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return database;
}

PreferenceStore::Values PreferenceFile::ReadSound(const std::string& file) const {
    // SQLite reads the missing end of a cut page as zeros, and its check finds nothing wrong.
    if (const auto contents = ReadWholeFile(file); contents && contents->size() % PageSize(*contents) != 0) {
        throw DatabaseError{SQLITE_CORRUPT, "it ends within a page"};
    }
    return ReadAll(OpenWithoutWriting(file).get());
}

PreferenceStore::Values PreferenceFile::Load() {
    if (IsMissing(path)) return {};
    try {
        // A backup is taken only after something was saved, so beside one an empty store has lost all it held.
        if (fs::is_empty(path) && !IsMissing(backupPath)) throw DatabaseError{SQLITE_CORRUPT, "it is empty"};
        const auto began = std::chrono::steady_clock::now();
        PreferenceStore::Values values = ReadSound(path);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        engine::Log::Info("The save was read and checked in {:.2f} ms", took.count());
        return values;
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage()) throw StartError(fmt::format("The save {} cannot be read: {}.", path, error.message));
        const PreferenceStore::Values backup = ReadBackup();
        PreferenceStore::Values values = Salvage(backup);
        // What the damaged file no longer gives is at most as old as the backup.
        for (const auto& [key, value] : backup) rescue.fromBackup += values.emplace(key, value).second;
        rescue.kept = values.size();
        MoveAside(error.message);
        return values;
    }
}

// In the order of trust: through the file's own table, with its journal, from both ends, since a scan stops at the
// first damage; then each key that the pages or the backup name, on its own; then page by page, for what lies between
// or under a damaged first page.
PreferenceStore::Values PreferenceFile::Salvage(const PreferenceStore::Values& backup) const {
    PreferenceStore::Values values;
    const std::optional<std::string> file = ReadWholeFile(path);
    if (!file) return values;
    PreferenceStore::Values pages;
    try {
        ReadEachPage(*file, pages);
    } catch (const DatabaseError&) {
    }
    // SQLite would read the missing end of a cut page as zeros.
    if (file->size() % PageSize(*file) == 0) {
        try {
            const Database damaged = OpenWithoutWriting(path);
            // Lets SQLite read a file shorter than its header says.
            sqlite3_db_config(damaged.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
            ReadRows(damaged.get(), "SELECT key, value FROM prefs ORDER BY key", values);
            ReadRows(damaged.get(), "SELECT key, value FROM prefs ORDER BY key DESC", values);
            // A page's own copy of a row may be one that the table has since let go.
            const std::array<const PreferenceStore::Values*, 2> named{&pages, &backup};
            for (const PreferenceStore::Values* known : named) {
                for (const auto& entry : *known) {
                    if (values.contains(entry.first)) continue;
                    if (auto value = LookUpIn(damaged.get(), entry.first)) values.emplace(entry.first, *value);
                }
            }
        } catch (const DatabaseError&) {
        }
    }
    values.merge(pages);  // keeps what the table gave
    return values;
}

PreferenceStore::Values PreferenceFile::ReadBackup() {
    if (IsMissing(backupPath)) return {};
    try {
        PreferenceStore::Values values = ReadSound(backupPath);
        rescue.backupAge = Age(backupPath);
        return values;
    } catch (const DatabaseError& error) {
        engine::Log::Warning("The backup of the save is damaged too ({}), and is left unused", error.message);
        return {};
    }
}

std::optional<PreferenceStore::Value> PreferenceFile::LookUp(const std::string& key) const {
    return damaged ? LookUpIn(damaged.get(), key) : std::nullopt;
}

void PreferenceFile::MoveAside(const std::string& reason) {
    std::string aside = path + ".damaged";
    for (int number = 2; !IsMissing(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);

    std::error_code error;
    if (!IsMissing(path + journalSuffix)) fs::rename(path + journalSuffix, aside + journalSuffix, error);
    if (!error) fs::rename(path, aside, error);
    if (error) {
        throw StartError(fmt::format("The save {} is damaged and cannot be moved aside: {}.", path, error.message()));
    }
    std::error_code noWorkingFolder;
    const std::string& movedTo = rescue.movedTo = fs::absolute(aside, noWorkingFolder).string();  // for the player
    if (rescue.kept == 0) {
        engine::Log::Error("The save is damaged ({}); it was moved to {} and a new one begins", reason, movedTo);
    } else {
        const std::string backup =
            rescue.fromBackup == 0
                ? ""
                : fmt::format(", {} of them from the backup of {:.0f} s before,", rescue.fromBackup, rescue.backupAge);
        engine::Log::Warning("The save was damaged ({}); {} values were read back{} and it was moved to {}", reason,
                             rescue.kept, backup.empty() ? " from it," : backup, movedTo);
    }
    // The game may yet ask for a key that no scan reached. SQLite would read the missing end of a cut page as zeros.
    try {
        const std::optional<std::string> file = ReadWholeFile(movedTo);
        if (file && file->size() % PageSize(*file) == 0) {
            damaged = OpenWithoutWriting(movedTo);
            sqlite3_db_config(damaged.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
        }
    } catch (const DatabaseError&) {
        damaged.reset();
    }
}

void PreferenceFile::OpenWriter() {
    if (writer) return;
    if (!Lock()) throw DatabaseError{SQLITE_CANTOPEN, "the folder cannot be opened"};
    writer = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // With a write-ahead log a commit is atomic without waiting for the disk, so it fits inside a frame.
    // Switching to it needs no rollback file, which a reader that cannot write would be unable to replay.
    if (IsMissing(path) || fs::is_empty(path)) Execute(writer.get(), "PRAGMA journal_mode = MEMORY");
    Execute(writer.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(writer.get(), "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

std::string PreferenceFile::Write(const PreferenceStore::Values& values, const PreferenceStore::Keys& changed) {
    try {
        OpenWriter();
        Statement put(writer.get(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
        Statement erase(writer.get(), "DELETE FROM prefs WHERE key = ?");
        Execute(writer.get(), "BEGIN");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : put;
            statement.Bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
            statement.Run();
        }
        Execute(writer.get(), "COMMIT");
        return {};
    } catch (const DatabaseError& error) {
        writer.reset();  // rolls back; the next attempt opens afresh, in case the disk has become writable
        return error.message;
    } catch (const std::runtime_error& error) {
        writer.reset();
        return error.what();
    }
}

// Into a draft beside the backup, which replaces it only once it is on the disk and has passed the full check: a copy
// holds the very pages it was taken from, so a store that fails the check never becomes the backup.
std::string PreferenceFile::Backup() {
    const std::string draft = backupPath + draftSuffix;
    std::error_code ignored;
    try {
        OpenWriter();
        fs::remove(draft, ignored);
        {
            const Database copy = Open(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            Execute(copy.get(), "PRAGMA journal_mode = OFF");  // a draft cut short is never read
            sqlite3_backup* copying = sqlite3_backup_init(copy.get(), "main", writer.get(), "main");
            if (!copying) throw DatabaseError{sqlite3_errcode(copy.get()), sqlite3_errmsg(copy.get())};
            sqlite3_backup_step(copying, -1);
            Check(copy.get(), sqlite3_backup_finish(copying));
        }
        Sync(draft, O_RDONLY);
        CheckWhole(OpenWithoutWriting(draft).get());
        fs::rename(draft, backupPath);
        Sync(folder, O_RDONLY | O_DIRECTORY);
        return {};
    } catch (const DatabaseError& error) {
        fs::remove(draft, ignored);
        return error.message;
    } catch (const std::runtime_error& error) {
        fs::remove(draft, ignored);
        return error.what();
    }
}

}  // namespace platform
