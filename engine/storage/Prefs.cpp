#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

std::unique_ptr<Prefs>& SharedSlot() {
    static std::unique_ptr<Prefs> shared;
    return shared;
}

// Creates every missing folder of the path with owner-only permissions; folders that
// already exist keep theirs.
bool EnsureFolder(const std::filesystem::path& folder, std::string& problem) {
    std::filesystem::path prefix;
    for (const auto& part : folder) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            problem = "cannot create " + prefix.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        problem = folder.string() + " is not a folder";
        return false;
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves the store file (and its journal files, which belong to it) to a new name next to
// it, so nothing of the player's is deleted. Returns the new name of the store file.
std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path target;
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        target = file.string() + ".broken-" + UtcStamp() + (attempt ? "-" + std::to_string(attempt) : "");
        if (!std::filesystem::exists(target, error)) break;
    }
    std::filesystem::rename(file, target, error);
    if (error) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path journal = file.string() + suffix;
        if (std::filesystem::exists(journal, error)) std::filesystem::rename(journal, target.string() + suffix, error);
    }
    return target;
}

// A database that opens but cannot be used as a store: garbage bytes, a damaged file, or
// some other program's database. Anything else (locked, no permission, disk error) is not
// the file's fault and must not get it moved.
bool IsUnusableFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

}  // namespace

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& folder) {
    std::string problem;
    if (!EnsureFolder(folder, problem)) {
        Log::Error("Cannot use the data folder: {}. Progress will not be kept this run.", problem);
        return InMemory();
    }
    std::unique_ptr<Prefs> prefs(new Prefs());
    prefs->m_file = folder / FileName;
    bool fileAtFault = false;
    problem = prefs->Prepare(prefs->m_file.string(), false, fileAtFault);
    if (problem.empty()) return prefs;

    prefs->Close();
    if (!fileAtFault) {
        Log::Error("Cannot open the store {}: {}. Progress will not be kept this run.", prefs->m_file.string(),
                   problem);
        return InMemory();
    }
    const std::filesystem::path setAside = SetAside(prefs->m_file);
    if (setAside.empty()) {
        Log::Error("The store {} is unusable ({}) and cannot be moved aside. Progress will not be kept this run.",
                   prefs->m_file.string(), problem);
        return InMemory();
    }
    Log::Error("The store {} is unusable ({}); kept it as {} and started a fresh store.", prefs->m_file.string(),
               problem, setAside.string());
    prefs->m_setAside = setAside;
    problem = prefs->Prepare(prefs->m_file.string(), false, fileAtFault);
    if (problem.empty()) return prefs;
    Log::Error("Cannot create a fresh store {}: {}. Progress will not be kept this run.", prefs->m_file.string(),
               problem);
    return InMemory();
}

std::unique_ptr<Prefs> Prefs::InMemory() {
    std::unique_ptr<Prefs> prefs(new Prefs());
    bool fileAtFault = false;
    const std::string problem = prefs->Prepare(":memory:", true, fileAtFault);
    // Only exhausted memory can make this fail; carry on with a store that refuses writes.
    if (!problem.empty()) Log::Error("Cannot create an in-memory store: {}", problem);
    return prefs;
}

std::filesystem::path Prefs::DefaultFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "brasswing";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "brasswing";
    return std::filesystem::current_path() / ".brasswing";
}

Prefs& Prefs::Shared() {
    std::unique_ptr<Prefs>& shared = SharedSlot();
    if (!shared) {
        Log::Warning("No store was opened; progress is kept in memory only.");
        shared = InMemory();
    }
    return *shared;
}

std::unique_ptr<Prefs> Prefs::SetShared(std::unique_ptr<Prefs> prefs) {
    std::unique_ptr<Prefs> previous = std::move(SharedSlot());
    SharedSlot() = std::move(prefs);
    return previous;
}

Prefs::~Prefs() { Close(); }

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    if (!m_get) return defaultValue;
    sqlite3_bind_text(m_get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int value = defaultValue;
    const int step = sqlite3_step(m_get);
    if (step == SQLITE_ROW && sqlite3_column_type(m_get, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 stored = sqlite3_column_int64(m_get, 0);
        if (stored >= INT_MIN && stored <= INT_MAX) value = static_cast<int>(stored);
    } else if (step != SQLITE_ROW && step != SQLITE_DONE) {
        Log::Error("Cannot read '{}' from the store: {}", key, sqlite3_errmsg(m_db));
    }
    sqlite3_reset(m_get);
    sqlite3_clear_bindings(m_get);
    return value;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!m_get) return std::string(defaultValue);
    sqlite3_bind_text(m_get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::string value(defaultValue);
    const int step = sqlite3_step(m_get);
    if (step == SQLITE_ROW && sqlite3_column_type(m_get, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_get, 0));
        value.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(m_get, 0)));
    } else if (step != SQLITE_ROW && step != SQLITE_DONE) {
        Log::Error("Cannot read '{}' from the store: {}", key, sqlite3_errmsg(m_db));
    }
    sqlite3_reset(m_get);
    sqlite3_clear_bindings(m_get);
    return value;
}

bool Prefs::HasKey(std::string_view key) const {
    if (!m_has) return false;
    sqlite3_bind_text(m_has, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool found = sqlite3_step(m_has) == SQLITE_ROW;
    sqlite3_reset(m_has);
    sqlite3_clear_bindings(m_has);
    return found;
}

bool Prefs::SetInt(std::string_view key, int value) {
    if (!m_set) return false;
    sqlite3_bind_int64(m_set, 2, value);
    return Write(m_set, key);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    if (!m_set) return false;
    sqlite3_bind_text64(m_set, 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Write(m_set, key);
}

bool Prefs::DeleteKey(std::string_view key) {
    if (!m_delete) return false;
    return Write(m_delete, key);
}

std::string Prefs::Prepare(const std::string& location, bool inMemory, bool& fileAtFault) {
    fileAtFault = false;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (inMemory ? SQLITE_OPEN_MEMORY : 0);
    if (sqlite3_open_v2(location.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
        return m_db ? sqlite3_errmsg(m_db) : "out of memory";
    sqlite3_extended_result_codes(m_db, 1);
    // Another copy of the game starting up may hold the lock for a moment.
    sqlite3_busy_timeout(m_db, 2000);
    // Check that this is our store before changing anything in the file, so a file that
    // is set aside stays exactly as it was found.
    const char* check =
        "SELECT count(*) FROM sqlite_schema;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "SELECT count(*) FROM prefs;";
    auto rejectFile = [&] {
        fileAtFault = IsUnusableFile(sqlite3_extended_errcode(m_db));
        return std::string(sqlite3_errmsg(m_db));
    };
    if (sqlite3_exec(m_db, check, nullptr, nullptr, nullptr) != SQLITE_OK) return rejectFile();
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&m_get, "SELECT value FROM prefs WHERE key = ?1"},
        {&m_has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&m_set,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (const auto& entry : statements)
        if (sqlite3_prepare_v3(m_db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement, nullptr) != SQLITE_OK)
            return rejectFile();
    // WAL: a commit appends to the log, so a kill in the middle of a save leaves the last
    // committed document intact. synchronous=FULL also syncs the log on every commit: saves
    // happen on player actions (a purchase, a finished level), a few per minute at most, and
    // a power cut must not take back a purchase the player already saw go through. NORMAL
    // would only be safe against crashes of the game itself.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;";
    if (sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return sqlite3_errmsg(m_db);
    return {};
}

void Prefs::Close() {
    for (sqlite3_stmt** statement : {&m_get, &m_has, &m_set, &m_delete}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool Prefs::Write(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) Log::Error("Cannot store '{}': {}", key, sqlite3_errmsg(m_db));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

}  // namespace engine
