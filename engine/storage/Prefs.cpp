#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <system_error>
#include <utility>

namespace engine {

namespace {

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

// A folder the user made keeps its mode; one line says what others can see in it.
void WarnIfOthersCanRead(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & (S_IRGRP | S_IROTH)) == 0) return;
    Log::Warning("The data folder {} can be listed by other users (mode {:o}); the store files in it are private.",
                 folder.string(), info.st_mode & 07777);
}

// Takes group and other permissions away from an existing store file (an older game
// created them under the umask); the owner's permissions stay as they are.
void MakePrivate(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0) return;
    if (::chmod(file.c_str(), info.st_mode & 0700) != 0)
        Log::Warning("Cannot make {} private to you: {}", file.string(), std::strerror(errno));
}

// Creates the store file 0600 before SQLite does: SQLite would create it 0644 under the
// umask, and gives its -wal and -shm files the mode of the store file.
void CreatePrivately(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        // The umask may have taken away the owner's own bits.
        (void)::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) MakePrivate(file.string() + suffix);
}

// A new file readable by its owner only, synced before it counts as written.
bool WritePrivateFile(const std::filesystem::path& file, const char* data, std::size_t size) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        Log::Error("Cannot create {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < size) {
        const ssize_t step = ::write(fd, data + written, size - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    const bool complete = written == size && ::fsync(fd) == 0;
    if (!complete) Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
    ::close(fd);
    if (!complete) ::unlink(file.c_str());
    return complete;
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
    MakePrivate(target);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path journal = file.string() + suffix;
        if (std::filesystem::exists(journal, error)) {
            std::filesystem::rename(journal, target.string() + suffix, error);
            MakePrivate(target.string() + suffix);
        }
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

// The file as an SQLite URI that opens it as immutable: every byte that is not plainly safe
// in a URI path is percent-encoded, so no part of a path is read as a URI parameter.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("/-._~", c) != nullptr) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0f];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// One value read from a damaged store, kept as SQLite stored it.
struct Prefs::Row {
    std::string key;
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;
};

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& folder, const std::vector<std::string>& rescueFirst) {
    std::string problem;
    if (!EnsureFolder(folder, problem)) {
        Log::Error("Cannot use the data folder: {}. Progress will not be kept this run.", problem);
        return InMemory();
    }
    WarnIfOthersCanRead(folder);
    std::unique_ptr<Prefs> prefs(new Prefs());
    prefs->m_file = folder / FileName;
    Fault fault = Fault::None;
    problem = prefs->Prepare(prefs->m_file.string(), false, fault);
    if (problem.empty()) return prefs;

    prefs->Close();
    if (fault == Fault::None) {
        // A store the game may read but not write (a read-only folder or disk) still holds
        // the player's progress: show it, and refuse the saves rather than keep them in a
        // store that forgets them at the end of the run.
        const std::string readOnlyProblem = prefs->PrepareReadOnly(prefs->m_file.string());
        if (readOnlyProblem.empty()) {
            Log::Error(
                "Cannot open the store {} for writing: {}. The progress in it is shown, but the game cannot "
                "be saved this run.",
                prefs->m_file.string(), problem);
            // That line is the one the player's saves need: the refused writes add none.
            prefs->m_writesFailing = true;
            return prefs;
        }
        prefs->Close();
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
    // Only our own store is worth reading again; another program's data is never adopted.
    const std::vector<Row> rescued = fault == Fault::Damaged ? Rescue(setAside, rescueFirst) : std::vector<Row>{};
    Fault freshFault = Fault::None;
    problem = prefs->Prepare(prefs->m_file.string(), false, freshFault);
    if (!problem.empty()) {
        Log::Error("Cannot create a fresh store {}: {}. Progress will not be kept this run.", prefs->m_file.string(),
                   problem);
        return InMemory();
    }
    if (fault == Fault::Damaged) {
        const std::size_t carried = prefs->CarryOver(rescued);
        std::string lost;
        for (const std::string& key : rescueFirst)
            if (!prefs->HasKey(key)) lost += (lost.empty() ? "" : ", ") + key;
        Log::Error("Carried the {} values still readable in the damaged store into the fresh one{}{}.", carried,
                   lost.empty() ? "" : "; could not read ", lost);
    }
    return prefs;
}

std::unique_ptr<Prefs> Prefs::InMemory() {
    std::unique_ptr<Prefs> prefs(new Prefs());
    Fault fault = Fault::None;
    const std::string problem = prefs->Prepare(":memory:", true, fault);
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
    Runtime& runtime = Runtime::Current();
    if (Prefs* shared = runtime.Find<Prefs>()) return *shared;
    Log::Warning("No store was opened; progress is kept in memory only.");
    runtime.Replace(InMemory());
    return runtime.Get<Prefs>();
}

std::unique_ptr<Prefs> Prefs::SetShared(std::unique_ptr<Prefs> prefs) {
    return Runtime::Current().Replace(std::move(prefs));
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

std::string Prefs::Prepare(const std::string& location, bool inMemory, Fault& fault) {
    fault = Fault::None;
    if (!inMemory) CreatePrivately(location);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (inMemory ? SQLITE_OPEN_MEMORY : 0);
    if (sqlite3_open_v2(location.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
        return m_db ? sqlite3_errmsg(m_db) : "out of memory";
    sqlite3_extended_result_codes(m_db, 1);
    // Another copy of the game starting up may hold the lock for a moment.
    sqlite3_busy_timeout(m_db, 2000);
    // Check that this is our store, and a sound one, before changing anything in the
    // file, so a file that is set aside stays exactly as it was found.
    std::string problem = CheckOwnership(fault);
    if (!problem.empty()) return problem;
    const char* create =
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "SELECT count(*) FROM prefs;";
    auto rejectFile = [&] {
        const int code = sqlite3_extended_errcode(m_db);
        if (IsUnusableFile(code)) fault = (code & 0xff) == SQLITE_CORRUPT ? Fault::Damaged : Fault::NotAStore;
        return std::string(sqlite3_errmsg(m_db));
    };
    if (sqlite3_exec(m_db, create, nullptr, nullptr, nullptr) != SQLITE_OK) return rejectFile();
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

std::string Prefs::PrepareReadOnly(const std::string& location) {
    std::string problem = PrepareReader(location, SQLITE_OPEN_READONLY);
    if (problem.empty()) return problem;
    // Where the store's journal files cannot be made either (a read-only folder), it can
    // only be read as a file that nothing changes while the game runs.
    Close();
    return PrepareReader(ImmutableUri(location), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

std::string Prefs::PrepareReader(const std::string& name, int flags) {
    if (sqlite3_open_v2(name.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
        return m_db ? sqlite3_errmsg(m_db) : "out of memory";
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    Fault fault = Fault::None;
    // A file that is not a sound store of ours cannot be set aside here: it is not shown.
    std::string problem = CheckOwnership(fault);
    if (!problem.empty()) return problem;
    for (auto [statement, sql] : {std::pair{&m_get, "SELECT value FROM prefs WHERE key = ?1"},
                                  std::pair{&m_has, "SELECT 1 FROM prefs WHERE key = ?1"},
                                  std::pair{&m_set,
                                            "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) "
                                            "DO UPDATE SET value = excluded.value"},
                                  std::pair{&m_delete, "DELETE FROM prefs WHERE key = ?1"}})
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(m_db);
    return {};
}

// Our store holds the prefs table and nothing else. A damaged page can make look-ups miss
// without any error (a key seems absent), so the whole file is checked on every opening;
// a store is a few pages, the check takes well under a millisecond.
std::string Prefs::CheckOwnership(Fault& fault) {
    sqlite3_stmt* statement = nullptr;
    auto fail = [&](Fault why, std::string problem) {
        sqlite3_finalize(statement);
        fault = why;
        return problem;
    };
    auto sqliteFault = [&] {
        const int code = sqlite3_extended_errcode(m_db);
        const Fault why = !IsUnusableFile(code)             ? Fault::None
                          : (code & 0xff) == SQLITE_CORRUPT ? Fault::Damaged
                                                            : Fault::NotAStore;
        return fail(why, sqlite3_errmsg(m_db));
    };
    const char* foreign =
        "SELECT type || ' ' || name FROM sqlite_schema "
        "WHERE name <> 'prefs' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' LIMIT 1";
    if (sqlite3_prepare_v2(m_db, foreign, -1, &statement, nullptr) != SQLITE_OK) return sqliteFault();
    int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        const auto* what = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        return fail(Fault::NotAStore, std::string("another program's database: it holds ") + (what ? what : "?"));
    }
    if (step != SQLITE_DONE) return sqliteFault();
    sqlite3_finalize(statement);
    statement = nullptr;

    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check(1)", -1, &statement, nullptr) != SQLITE_OK) return sqliteFault();
    step = sqlite3_step(statement);
    if (step != SQLITE_ROW) return sqliteFault();
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    std::string result = verdict ? verdict : "";
    std::replace(result.begin(), result.end(), '\n', ' ');
    if (result != "ok") return fail(Fault::Damaged, "it fails its integrity check: " + result);
    sqlite3_finalize(statement);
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

Prefs::Stored Prefs::Inspect(std::string_view key) const {
    Stored stored;
    if (!m_db) return stored;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT typeof(value), length(CAST(value AS BLOB)) FROM prefs WHERE key = ?1", -1,
                           &statement, nullptr) != SQLITE_OK)
        return stored;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        stored.kind = type == "integer" ? Kind::Integer
                      : type == "real"  ? Kind::Real
                      : type == "text"  ? Kind::Text
                                        : Kind::Blob;
        stored.bytes = sqlite3_column_int64(statement, 1);
    }
    sqlite3_finalize(statement);
    return stored;
}

bool Prefs::CopyValue(std::string_view from, std::string_view to) {
    return RunOnKeys(
               "INSERT INTO prefs (key, value) SELECT ?2, value FROM prefs WHERE key = ?1 "
               "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
               from, to) &&
           sqlite3_changes(m_db) == 1;
}

bool Prefs::SameValue(std::string_view a, std::string_view b) const {
    return RunOnKeys(
        "SELECT 1 FROM prefs AS x, prefs AS y WHERE x.key = ?1 AND y.key = ?2 AND x.value IS y.value "
        "AND typeof(x.value) = typeof(y.value)",
        a, b);
}

std::filesystem::path Prefs::KeepValueAside(std::string_view key) const {
    if (!m_get || m_file.empty()) return {};
    sqlite3_bind_text(m_get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::filesystem::path target;
    if (sqlite3_step(m_get) == SQLITE_ROW) {
        const void* data = sqlite3_column_blob(m_get, 0);
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(m_get, 0));
        const std::string stem = m_file.string() + "." + std::string(key) + "-" + UtcStamp();
        std::error_code error;
        for (int attempt = 0; target.empty() || std::filesystem::exists(target, error); ++attempt)
            target = stem + (attempt ? "-" + std::to_string(attempt) : "");
        if (!WritePrivateFile(target, static_cast<const char*>(data), size)) target.clear();
    }
    sqlite3_reset(m_get);
    sqlite3_clear_bindings(m_get);
    return target;
}

// Runs the statement with the two keys bound; true when it returned a row or finished a
// write.
bool Prefs::RunOnKeys(const char* sql, std::string_view a, std::string_view b) const {
    if (!m_db) return false;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Log::Error("Cannot use the store: {}", sqlite3_errmsg(m_db));
        return false;
    }
    sqlite3_bind_text(statement, 1, a.data(), static_cast<int>(a.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, b.data(), static_cast<int>(b.size()), SQLITE_STATIC);
    const int step = sqlite3_step(statement);
    const bool isWrite = sqlite3_stmt_readonly(statement) == 0;
    if (step != SQLITE_ROW && step != SQLITE_DONE) Log::Error("Cannot use the store: {}", sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    return isWrite ? step == SQLITE_DONE : step == SQLITE_ROW;
}

// Reads what it can from a store that failed its check: the keys asked for first, then
// every row a scan reaches from either end before it meets the damage.
std::vector<Prefs::Row> Prefs::Rescue(const std::filesystem::path& damaged, const std::vector<std::string>& first) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(damaged.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Log::Error("Cannot read the damaged store {}: {}", damaged.string(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return rows;
    }
    std::map<std::string, bool, std::less<>> seen;
    auto collect = [&](sqlite3_stmt* statement, int keyColumn, int valueColumn, const std::string* key) {
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            Row row;
            if (key) {
                row.key = *key;
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, keyColumn));
                if (!text) continue;
                row.key.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, keyColumn)));
            }
            if (seen.contains(row.key)) continue;
            row.type = sqlite3_column_type(statement, valueColumn);
            if (row.type == SQLITE_INTEGER) row.integer = sqlite3_column_int64(statement, valueColumn);
            if (row.type == SQLITE_FLOAT) row.real = sqlite3_column_double(statement, valueColumn);
            if (row.type == SQLITE_TEXT || row.type == SQLITE_BLOB) {
                const void* data = row.type == SQLITE_TEXT
                                       ? static_cast<const void*>(sqlite3_column_text(statement, valueColumn))
                                       : sqlite3_column_blob(statement, valueColumn);
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, valueColumn));
                if (data) row.bytes.assign(static_cast<const char*>(data), size);
            }
            if (row.type == SQLITE_NULL) continue;
            seen.emplace(row.key, true);
            rows.push_back(std::move(row));
        }
    };
    sqlite3_stmt* statement = nullptr;
    for (const std::string& key : first) {
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            collect(statement, 0, 0, &key);
        }
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    for (const char* scan :
         {"SELECT key, value FROM prefs ORDER BY key", "SELECT key, value FROM prefs ORDER BY key DESC"}) {
        if (sqlite3_prepare_v2(db, scan, -1, &statement, nullptr) == SQLITE_OK) collect(statement, 0, 1, nullptr);
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close_v2(db);
    return rows;
}

std::size_t Prefs::CarryOver(const std::vector<Row>& rows) {
    std::size_t carried = 0;
    for (const Row& row : rows) {
        if (row.type == SQLITE_INTEGER) sqlite3_bind_int64(m_set, 2, row.integer);
        if (row.type == SQLITE_FLOAT) sqlite3_bind_double(m_set, 2, row.real);
        if (row.type == SQLITE_TEXT)
            sqlite3_bind_text64(m_set, 2, row.bytes.data(), row.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (row.type == SQLITE_BLOB) sqlite3_bind_blob64(m_set, 2, row.bytes.data(), row.bytes.size(), SQLITE_STATIC);
        if (Write(m_set, row.key)) ++carried;
    }
    return carried;
}

bool Prefs::Write(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(statement);
    // A full or locked disk fails every save until it has room again: one line says so, and
    // one more when writes go through again.
    if (code != SQLITE_DONE && !m_writesFailing)
        Log::Error("Cannot store '{}': {}. Later writes that fail are not logged until one succeeds.", key,
                   sqlite3_errmsg(m_db));
    if (code == SQLITE_DONE && m_writesFailing) Log::Info("Storing works again ('{}' was stored).", key);
    m_writesFailing = code != SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

}  // namespace engine
