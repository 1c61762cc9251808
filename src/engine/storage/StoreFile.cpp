#include "engine/storage/StoreFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path JournalOf(fs::path file)
{
    return file += "-wal";
}

bool HasBytes(const fs::path& file)
{
    return fs::is_regular_file(file) && fs::file_size(file) > 0;
}

// What every store file that SQLite has written begins with: its name and version.
constexpr std::uintmax_t HEADER_BYTES = 16;

StoreError::Cause CauseOf(int code)
{
    switch (code) {
    case SQLITE_BUSY: return StoreError::Cause::InUse;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    // Our statements are fixed, so a plain error means that the table is not ours.
    case SQLITE_ERROR: return StoreError::Cause::Damaged;
    default: return StoreError::Cause::Other;
    }
}

std::string ColumnText(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

} // namespace

StoreFile::StoreFile(const fs::path& file, StoredValues& values)
    : _database(nullptr, &sqlite3_close), _upsert(nullptr, &sqlite3_finalize)
{
    // SQLite would delete such a journal, and it may be all that is left of the save.
    if (HasBytes(JournalOf(file)) && !HasBytes(file)) {
        throw StoreError(StoreError::Cause::Damaged, "only its journal is left");
    }
    // SQLite reads a file of a single byte as an empty store, and would start anew over it without a word.
    if (HasBytes(file) && fs::file_size(file) < HEADER_BYTES) {
        throw StoreError(StoreError::Cause::Damaged, "it is too short to be a store file");
    }
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(database);
    if (opened == SQLITE_CANTOPEN && fs::exists(file)) {
        throw StoreError(StoreError::Cause::Damaged, sqlite3_errstr(opened));
    }
    Check(opened);
    if (sqlite3_db_readonly(database, "main") == 1 || access(file.parent_path().c_str(), W_OK) != 0) {
        throw StoreError(StoreError::Cause::Other, "it is write-protected");
    }

    // Closing folds the journal into the file, which must not happen to one that turns out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // In this order, the lock is held until the file is closed and a second process is told so at once.
    Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    CheckIntegrity();
    Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT); COMMIT");
    _upsert = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    values = ReadAll();

    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // SQLite drops a damaged journal without a word, so no commit is left in the journal alone.
    Execute("PRAGMA wal_autocheckpoint=1");
}

void StoreFile::Write(const StoredValues& values)
{
    sqlite3_stmt* upsert = _upsert.get();
    try {
        Execute("BEGIN");
        for (const auto& [key, value] : values) {
            Check(sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
            Check(sqlite3_bind_text64(upsert, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
            Check(sqlite3_step(upsert));
            sqlite3_reset(upsert);
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_reset(upsert);
        // Some failures have rolled back already, and then this one does not matter.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

fs::path StoreFile::MoveAside(const fs::path& file)
{
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(JournalOf(aside)); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    if (fs::exists(JournalOf(file))) {
        fs::rename(JournalOf(file), JournalOf(aside));
    }
    if (fs::exists(file)) {
        fs::rename(file, aside);
    }
    return aside;
}

int StoreFile::Check(int code) const
{
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw StoreError(CauseOf(code), sqlite3_errmsg(_database.get()));
    }
    return code;
}

void StoreFile::Execute(const char* sql) const
{
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

StoreFile::Statement StoreFile::Prepare(const char* sql) const
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

void StoreFile::CheckIntegrity() const
{
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    if (const std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        throw StoreError(StoreError::Cause::Damaged, verdict);
    }
    if (sqlite3_db_readonly(_database.get(), "main") == 1) {
        throw StoreError(StoreError::Cause::Damaged, "its header forbids writing");
    }
}

StoredValues StoreFile::ReadAll() const
{
    StoredValues values;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        values[ColumnText(rows.get(), 0)] = ColumnText(rows.get(), 1);
    }
    return values;
}

} // namespace Engine
