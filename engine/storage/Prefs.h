#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's key-value store: integers and texts by key in one SQLite file. Every write
// is its own committed transaction, so a crash or a kill leaves either the old or the new
// value, never half of one. A key holds one kind at a time; reading it as the other kind
// gives the default.
//
// The game reaches its store through Shared(), kept by the Runtime (it closes after every
// object has gone); the app opens it once with the data folder, tests give theirs an
// in-memory or temp-folder store.
//
// The store files (the database, its -wal and -shm, set-aside copies) are readable by
// their owner only, whatever the umask.
class Prefs {
public:
    // What is stored under a key, without reading it.
    enum class Kind { Missing, Integer, Real, Text, Blob };
    struct Stored {
        Kind kind = Kind::Missing;
        std::int64_t bytes = 0;
    };

    // The store file in the folder, created (user-only) when missing. A file that is not a
    // usable store (not a database, another program's database, or one that fails its
    // integrity check) is renamed aside, reported, and replaced by a fresh store; from a
    // damaged store whatever can still be read is carried over, rescueFirst (the player's
    // document) before the rest. When the folder cannot be used at all the store lives in
    // memory for this run (reported). A store that can be read but not written (a read-only
    // folder or disk) is opened for reading: its progress shows, its writes fail (reported).
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& folder,
                                       const std::vector<std::string>& rescueFirst = {std::string(DocumentKey)});
    // A store that lives only as long as the object; for tests.
    static std::unique_ptr<Prefs> InMemory();

    // $XDG_DATA_HOME/brasswing, else ~/.local/share/brasswing.
    static std::filesystem::path DefaultFolder();
    static constexpr std::string_view FileName = "prefs.sqlite";
    // The key of the player's progress document, the first value rescued from a damaged store.
    static constexpr std::string_view DocumentKey = "GameData";

    // The Runtime's store; an in-memory one (with a warning) if none was given to it.
    static Prefs& Shared();
    // Gives the Runtime its store and takes back the previous one (null: none).
    static std::unique_ptr<Prefs> SetShared(std::unique_ptr<Prefs> prefs);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    // False when the write did not reach the store; the first of a run of failed writes is
    // logged as an error, and the next write that succeeds after them as information.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    Stored Inspect(std::string_view key) const;
    // Copies the value exactly (same kind, same bytes) to another key.
    bool CopyValue(std::string_view from, std::string_view to);
    // Whether both keys hold the same kind and the same bytes.
    bool SameValue(std::string_view a, std::string_view b) const;
    // Writes the bytes of the value to a new private file next to the store file
    // ("prefs.sqlite.GameData-20261223-101500") and returns its path; empty when the store
    // has no file, the key is missing or the file cannot be written. For values too large to
    // keep in the store: every look-up that meets a large value reads all of it.
    std::filesystem::path KeepValueAside(std::string_view key) const;

    // The store file, empty for an in-memory store.
    const std::filesystem::path& File() const { return m_file; }
    // Where a broken store file was moved on opening, empty when none was.
    const std::filesystem::path& SetAsideFile() const { return m_setAside; }

private:
    // Why a file could not be used: nothing wrong with it (locked, no permission, disk
    // error), not a store of ours, or our store but damaged.
    enum class Fault { None, NotAStore, Damaged };
    struct Row;

    Prefs() = default;
    // Empty text when the database is ready; otherwise what went wrong, with the fault
    // of the file itself when it is one.
    std::string Prepare(const std::string& location, bool inMemory, Fault& fault);
    // The store file opened for reading only; empty text when its values can be read.
    std::string PrepareReadOnly(const std::string& location);
    std::string PrepareReader(const std::string& name, int flags);
    std::string CheckOwnership(Fault& fault);
    void Close();
    bool Write(sqlite3_stmt* statement, std::string_view key);
    static std::vector<Row> Rescue(const std::filesystem::path& damaged, const std::vector<std::string>& first);
    std::size_t CarryOver(const std::vector<Row>& rows);
    bool RunOnKeys(const char* sql, std::string_view a, std::string_view b) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_get = nullptr;
    sqlite3_stmt* m_has = nullptr;
    sqlite3_stmt* m_set = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    std::filesystem::path m_file;
    std::filesystem::path m_setAside;
    bool m_writesFailing = false;
};

}  // namespace engine
