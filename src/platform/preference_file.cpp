#include "platform/preference_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "platform/platform.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
constexpr const char* journalSuffix = "-wal";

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
    PreferenceStore::Value Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite keeps a NaN
            default: return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

PreferenceStore::Values ReadAll(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError{SQLITE_CORRUPT, "its pages are inconsistent"};

    PreferenceStore::Values values;
    if (!Statement(database, "SELECT 1 FROM sqlite_master").NextRow()) return values;  // ended before its first commit
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.NextRow()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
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

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PreferenceFile::PreferenceFile(std::string dataFolder) : folder(std::move(dataFolder)), path(folder + "/prefs.db") {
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
        throw StartError(fmt::format("Another copy of Yolkmere is already running on {}.", folder));
    }
    return true;
}

PreferenceFile::Database PreferenceFile::Open(int flags, const char* query) const {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2((FileUri(path) + query).c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    Database database(connection);
    Check(connection, code);
    // A sole user needs no shared-memory file, which a full or read-only disk could not provide.
    Execute(connection, "PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

PreferenceFile::Database PreferenceFile::OpenWithoutWriting() const {
    // An immutable file's journal is ignored, so that way is only for a file that has none.
    Database database = Open(SQLITE_OPEN_READONLY, IsMissing(path + journalSuffix) ? "?immutable=1" : "?vfs=unix-none");
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return database;
}

PreferenceStore::Values PreferenceFile::Load() {
    if (IsMissing(path)) return {};
    try {
        return ReadAll(OpenWithoutWriting().get());
    } catch (const DatabaseError& error) {
        if (!error.MeansDamage()) throw StartError(fmt::format("The save {} cannot be read: {}.", path, error.message));
        MoveAside(error.message);
        return {};
    }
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
    engine::Log::Error("The save is damaged ({}); it was moved to {} and a new one begins", reason, aside);
}

std::string PreferenceFile::Write(const PreferenceStore::Values& values, const PreferenceStore::Keys& changed) {
    try {
        if (!writer) {
            if (!Lock()) return "the folder cannot be opened";
            writer = Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // With a write-ahead log a commit is atomic without waiting for the disk, so it fits inside a frame.
            // Switching to it needs no rollback file, which a reader that cannot write would be unable to replay.
            if (IsMissing(path) || fs::is_empty(path)) Execute(writer.get(), "PRAGMA journal_mode = MEMORY");
            Execute(writer.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
            Execute(writer.get(), "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        }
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

}  // namespace platform
