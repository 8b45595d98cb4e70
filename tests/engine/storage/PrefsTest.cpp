/*
 * Exercises engine::Prefs, a key-value store held in an SQLite file or in memory, and checks what
 * callers read back, what lies on disk and what is logged. Tests of the file make a temporary
 * folder, open a store in it and often open a second one, which can see only what reached the
 * file. Helpers reach the file from outside, as raw bytes, through a separate SQLite connection or
 * with stat. The crash test kills a forked writer and learns from a pipe which writes were
 * committed.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/LogCapture.h"
#include "tests/support/FreshRuntime.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

namespace {

// Deletes its folder and contents on destruction. Declare it before the store that lives in it:
// locals are destroyed in reverse order, so the store closes before its files go.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the six X characters, so the pattern has to be a
        // mutable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-prefs-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs SQL on a database file through a connection of its own, as another program would.
void ExecuteOn(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Drops the file type and keeps the permission bits plus setuid, setgid and sticky. If stat fails,
// the zeroed struct gives mode 0 beside the recorded failure.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

TEST(PrefsTest, StoresIntsAndTextsByKey) {
    auto prefs = engine::Prefs::InMemory();
    EXPECT_EQ(prefs->GetInt("coins", 7), 7);
    EXPECT_EQ(prefs->GetString("name", "none"), "none");
    EXPECT_FALSE(prefs->HasKey("coins"));

    EXPECT_TRUE(prefs->SetInt("coins", -12));
    EXPECT_TRUE(prefs->SetString("name", "brass"));
    EXPECT_TRUE(prefs->HasKey("coins"));
    EXPECT_EQ(prefs->GetInt("coins"), -12);
    EXPECT_EQ(prefs->GetString("name"), "brass");

    EXPECT_TRUE(prefs->SetInt("coins", 40));
    EXPECT_EQ(prefs->GetInt("coins"), 40) << "a second write replaces the value";

    EXPECT_TRUE(prefs->DeleteKey("coins"));
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_EQ(prefs->GetInt("coins", 3), 3);
    EXPECT_TRUE(prefs->DeleteKey("never-set"));
}

TEST(PrefsTest, ReadingTheOtherKindGivesTheDefault) {
    auto prefs = engine::Prefs::InMemory();
    prefs->SetString("number", "123");
    prefs->SetInt("text", 5);
    EXPECT_EQ(prefs->GetInt("number", -1), -1);
    EXPECT_EQ(prefs->GetString("text", "d"), "d");
}

TEST(PrefsTest, KeysAndValuesAreDataNotSql) {
    auto prefs = engine::Prefs::InMemory();
    // Pasted into the SQL, this key would end the statement and drop the table, and the later
    // write to 'after' would then fail.
    const std::string key = "x'); DROP TABLE prefs; --";
    // The explicit length of 24 covers 16 characters, the NUL and 7 more. Built from the bare
    // literal, the string would stop at 16.
    const std::string value = std::string("quote ' and nul \0 inside", 24);
    EXPECT_TRUE(prefs->SetString(key, value));
    EXPECT_EQ(prefs->GetString(key), value);
    EXPECT_TRUE(prefs->SetInt("after", 1));
    EXPECT_EQ(prefs->GetInt("after"), 1);
}

TEST(PrefsTest, ValuesSurviveReopening) {
    TempFolder folder;
    {
        auto prefs = engine::Prefs::Open(folder.Path());
        prefs->SetString("GameData", R"({"coin":5})");
        prefs->SetInt("IsFirstTime", 0);
    }
    auto prefs = engine::Prefs::Open(folder.Path());
    EXPECT_EQ(prefs->File(), folder.Path() / "prefs.sqlite");
    EXPECT_EQ(prefs->GetString("GameData"), R"({"coin":5})");
    // The default of 1 differs from the stored 0, so a lost value cannot pass for a kept one.
    EXPECT_EQ(prefs->GetInt("IsFirstTime", 1), 0);
}

TEST(PrefsTest, CreatesMissingFoldersForTheOwnerOnly) {
    TempFolder folder;
    const auto nested = folder.Path() / "share" / "brasswing";
    auto prefs = engine::Prefs::Open(nested);
    ASSERT_TRUE(prefs->SetInt("k", 1));
    for (const auto& created : {folder.Path() / "share", nested}) {
        struct stat info {};
        ASSERT_EQ(::stat(created.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
    }
}

TEST(PrefsTest, UnusableFolderFallsBackToMemory) {
    TempFolder folder;
    std::ofstream(folder.Path() / "file") << "x";
    engine::LogCapture log;
    // The path runs through a regular file, so no folder can be made there whatever the
    // permissions.
    auto prefs = engine::Prefs::Open(folder.Path() / "file" / "brasswing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Progress will not be kept"));
    EXPECT_TRUE(prefs->File().empty());
    EXPECT_TRUE(prefs->SetInt("k", 2));
    EXPECT_EQ(prefs->GetInt("k"), 2);
}

// One kind of file the store must not adopt. make writes it before the store opens; name ends up
// in the test's name, so it must be unique and free of spaces.
struct BrokenFileCase {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

class PrefsBrokenFileTest : public testing::TestWithParam<BrokenFileCase> {};

// The broken file is read before the store opens, because opening moves it aside and puts a new
// store under the old name. Nothing is carried over, not even from the case whose file holds a
// 'GameData' row, in contrast to the damaged store further down.
TEST_P(PrefsBrokenFileTest, IsSetAsideAndReplacedByAFreshStore) {
    TempFolder folder;
    const auto file = folder.Path() / "prefs.sqlite";
    GetParam().make(file);
    const std::string original = ReadAll(file);

    engine::LogCapture log;
    auto prefs = engine::Prefs::Open(folder.Path());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept it as")) << "the player is told what happened";
    ASSERT_FALSE(prefs->SetAsideFile().empty());
    EXPECT_TRUE(ReadAll(prefs->SetAsideFile()) == original) << "the broken file is kept byte for byte";
    EXPECT_EQ(prefs->File(), file);
    EXPECT_FALSE(prefs->HasKey("GameData"));
    EXPECT_TRUE(prefs->SetString("GameData", "{}"));

    auto reopened = engine::Prefs::Open(folder.Path());
    EXPECT_EQ(reopened->GetString("GameData"), "{}");
    EXPECT_TRUE(reopened->SetAsideFile().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsBrokenFileTest,
    testing::Values(BrokenFileCase{"Garbage",
                                   [](const std::filesystem::path& file) {
                                       std::ofstream out(file, std::ios::binary);
                                       std::mt19937 bytes(7);
                                       for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(bytes()));
                                   }},
                    BrokenFileCase{"OtherProgramsDatabase",
                                   [](const std::filesystem::path& file) {
                                       sqlite3* db = nullptr;
                                       ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
                                       // A valid database with a table of the right name but other
                                       // columns: the name alone must not be enough.
                                       ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER, data BLOB);",
                                                              nullptr, nullptr, nullptr),
                                                 SQLITE_OK);
                                       sqlite3_close(db);
                                   }},
                    BrokenFileCase{"OtherProgramsTables",
                                   [](const std::filesystem::path& file) {
                                       ExecuteOn(file,
                                                 "CREATE TABLE accounts (name TEXT, secret TEXT);"
                                                 "INSERT INTO accounts VALUES ('me', 'hunter2');");
                                   }},
                    // Our table next to someone else's: the file is still not ours to adopt.
                    BrokenFileCase{"OurTableAmongOthers",
                                   [](const std::filesystem::path& file) {
                                       // The extra object is a view, so a check that looked at
                                       // tables alone would miss it.
                                       ExecuteOn(file,
                                                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                                                 "WITHOUT ROWID;"
                                                 "INSERT INTO prefs VALUES ('GameData', '{\"coin\":1}');"
                                                 "CREATE VIEW report AS SELECT 1;");
                                   }},
                    BrokenFileCase{"TruncatedHeader",
                                   [](const std::filesystem::path& file) {
                                       // The 16 bytes that open an SQLite file, closing NUL
                                       // included, then 5 more: 21 bytes, where a full header
                                       // takes 100. The start looks right but the file is
                                       // unusable.
                                       std::ofstream(file, std::ios::binary) << "SQLite format 3" << '\0' << "short";
                                   }}),
    [](const testing::TestParamInfo<BrokenFileCase>& param) { return param.param.name; });

TEST(PrefsTest, DefaultFolderFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer from getenv. After
    // them savedXdg only tells whether the variable was set.
    const std::string saved = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(engine::Prefs::DefaultFolder(), std::filesystem::path("/data/home/brasswing"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::Prefs::DefaultFolder(),
              std::filesystem::path(std::getenv("HOME")) / ".local" / "share" / "brasswing");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::Prefs::DefaultFolder(),
              std::filesystem::path(std::getenv("HOME")) / ".local" / "share" / "brasswing");
    if (savedXdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(PrefsTest, TheSharedStoreBelongsToTheRuntime) {
    std::unique_ptr<engine::Prefs> mine;
    {
        test::FreshRuntime runtime;
        engine::Prefs::SetShared(engine::Prefs::InMemory());
        engine::Prefs::Shared().SetInt("k", 9);
        // SetShared returns the store it replaces, so passing null takes the old one out with its
        // values.
        mine = engine::Prefs::SetShared(nullptr);
        EXPECT_EQ(mine->GetInt("k"), 9) << "handed back whole";
    }
    test::FreshRuntime next;
    // The capture has to exist before Shared() is first called in this runtime, since that call
    // makes the store and logs the warning.
    engine::LogCapture capture;
    EXPECT_EQ(engine::Prefs::Shared().GetInt("k", -1), -1) << "a new Runtime starts with a store of its own";
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "kept in memory only"));
}

// The document written at step n: its size grows with n, so later ones span many pages.
std::string DocumentAt(int n) {
    // The text depends on n alone, so the crash test can rebuild it from the number found in the
    // stored document. For n = 27 the pad is 1000 + 27 * 733 = 20791 times 'b', as 27 % 26 is 1.
    nlohmann::json doc;
    doc["n"] = n;
    doc["pad"] = std::string(1000 + static_cast<std::size_t>(n) * 733, static_cast<char>('a' + n % 26));
    return doc.dump();
}

// Writes growing documents until killed, acknowledging each committed write on the pipe.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int ackFd) {
    auto prefs = engine::Prefs::Open(folder);
    for (int n = 0;; ++n) {
        // _exit ends the forked child without running exit handlers or flushing stdio buffers
        // copied from the test process. Code 2 means a refused save, 3 a failed acknowledgement.
        if (!prefs->SetString("GameData", DocumentAt(n))) ::_exit(2);
        // Sent only after SetString has returned true, so a number on the pipe stands for a
        // committed document. A write this small goes through a pipe in one piece, so the reader
        // does not see half a number.
        if (::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

// The rounds share one folder, so later writers start on a store whose earlier writer was killed.
// The parent's own store closes at the end of each round, before the next fork, because an SQLite
// connection must not be carried into a child process.
TEST(PrefsCrashTest, KillDuringWritesLeavesTheLastCommittedDocument) {
    TempFolder folder;
    std::mt19937 random(20261223);
    for (int round = 0; round < 6; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteUntilKilled(folder.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        int acknowledged = -1;
        // Waiting for a number from 3 to 22 makes sure this round has replaced the previous
        // round's document. If the child dies early, read returns 0 and the assertion ends the
        // loop, which works because the parent has closed its own write end.
        const int warmUp = 3 + static_cast<int>(random() % 20);
        while (acknowledged < warmUp) ASSERT_EQ(::read(pipeFds[0], &acknowledged, sizeof acknowledged), 4);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // kill also succeeds on a child that has exited but not been waited for, so only the wait
        // status shows whether the signal ended it.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;
        // Acknowledgements sent before the kill may still sit in the pipe. Reading on to end of
        // file leaves the last one in acknowledged.
        int n = 0;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) acknowledged = n;
        ::close(pipeFds[0]);

        auto prefs = engine::Prefs::Open(folder.Path());
        ASSERT_TRUE(prefs->SetAsideFile().empty()) << "a killed writer never leaves a broken store";
        const std::string stored = prefs->GetString("GameData");
        const auto parsed = nlohmann::json::parse(stored, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << "round " << round << ": torn document of " << stored.size() << " bytes";
        // The kill can fall between a commit and its acknowledgement. With 17 acknowledged, the
        // store may hold 17 or 18; 16 would be a lost write, and 19 cannot have been started.
        const int written = parsed["n"].get<int>();
        EXPECT_EQ(stored, DocumentAt(written)) << "round " << round;
        EXPECT_GE(written, acknowledged) << "round " << round << ": a committed write was lost";
        EXPECT_LE(written, acknowledged + 1) << "round " << round;
    }
}

}  // namespace

namespace {

// Restores the process umask when the test ends.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

TEST(PrefsModeTest, StoreFilesArePrivateWhateverTheUmask) {
    // Mask 0 takes nothing away, so the store itself must ask for private files. 0277 also removes
    // the owner's write bit: a file created with 0600 would come out as 0400, so asking for 0600
    // at creation is not enough.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        TempFolder folder;
        {
            // Set after the folder is made, since under 0277 mkdtemp would leave it at 0500 and an
            // ordinary user could create no file in it. Declared before the store, so the mask
            // holds until the store has closed.
            const UmaskScope scope(mask);
            auto prefs = engine::Prefs::Open(folder.Path());
            ASSERT_TRUE(prefs->SetString("GameData", "{}")) << "umask " << mask;
            // The journal files exist while the store is open.
            for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
                EXPECT_EQ(ModeOf(folder.Path() / name), 0600u) << name << " under umask " << std::oct << mask;
        }
    }
}

TEST(PrefsModeTest, AStoreLeftReadableByOthersIsMadePrivate) {
    TempFolder folder;
    engine::Prefs::Open(folder.Path())->SetString("GameData", R"({"coin":3})");
    ASSERT_EQ(::chmod((folder.Path() / "prefs.sqlite").c_str(), 0644), 0);
    auto prefs = engine::Prefs::Open(folder.Path());
    EXPECT_EQ(ModeOf(folder.Path() / "prefs.sqlite"), 0600u);
    EXPECT_EQ(prefs->GetString("GameData"), R"({"coin":3})");
}

TEST(PrefsModeTest, ASetAsideFileIsPrivate) {
    TempFolder folder;
    std::ofstream(folder.Path() / "prefs.sqlite") << "not a database, but maybe the player's";
    ASSERT_EQ(::chmod((folder.Path() / "prefs.sqlite").c_str(), 0644), 0);
    engine::LogCapture log;
    auto prefs = engine::Prefs::Open(folder.Path());
    ASSERT_FALSE(prefs->SetAsideFile().empty());
    EXPECT_EQ(ModeOf(prefs->SetAsideFile()), 0600u);
}

TEST(PrefsModeTest, AFolderOthersCanListGetsOneWarningAndKeepsItsMode) {
    // Read permission is what lets others list a folder. 0755 gives it to group and others and
    // 0750 to the group, so both warn; 0711 lets them pass through but not list, so it stays
    // quiet.
    const struct {
        mode_t mode;
        std::size_t warnings;
    } cases[] = {{0755, 1}, {0750, 1}, {0711, 0}, {0700, 0}};
    for (const auto& c : cases) {
        TempFolder folder;
        ASSERT_EQ(::chmod(folder.Path().c_str(), c.mode), 0);
        engine::LogCapture log;
        auto prefs = engine::Prefs::Open(folder.Path());
        std::size_t warnings = 0;
        for (const auto& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(warnings, c.warnings) << std::oct << c.mode;
        EXPECT_EQ(ModeOf(folder.Path()), c.mode) << "a folder the user made is never changed";
    }
}

TEST(PrefsTest, ValuesAreInspectedAndCopiedExactly) {
    TempFolder folder;
    auto prefs = engine::Prefs::Open(folder.Path());
    prefs->SetString("text", std::string("a\0b", 3));
    prefs->SetInt("number", 5);
    prefs->SetString("five", "5");
    // The setters used here write only text and integers, so the blob and the real come in through
    // a second connection.
    ExecuteOn(prefs->File(), "INSERT INTO prefs VALUES ('blob', x'00ff10'), ('real', 2.5);");

    const struct {
        const char* key;
        engine::Prefs::Kind kind;
        // Length in bytes, with numbers measured as text: 5 gives 1 and 2.5 gives 3. The text
        // value counts its NUL.
        std::int64_t bytes;
    } cases[] = {{"text", engine::Prefs::Kind::Text, 3},
                 {"number", engine::Prefs::Kind::Integer, 1},
                 {"blob", engine::Prefs::Kind::Blob, 3},
                 {"real", engine::Prefs::Kind::Real, 3},
                 {"missing", engine::Prefs::Kind::Missing, 0}};
    for (const auto& c : cases) {
        const engine::Prefs::Stored stored = prefs->Inspect(c.key);
        EXPECT_EQ(stored.kind, c.kind) << c.key;
        EXPECT_EQ(stored.bytes, c.bytes) << c.key;
        if (c.kind == engine::Prefs::Kind::Missing) continue;
        const std::string copy = std::string(c.key) + "-copy";
        EXPECT_TRUE(prefs->CopyValue(c.key, copy));
        EXPECT_TRUE(prefs->SameValue(c.key, copy)) << c.key;
        EXPECT_EQ(prefs->Inspect(copy).kind, c.kind) << c.key;
    }
    EXPECT_FALSE(prefs->SameValue("number", "five")) << "the integer 5 and the text '5' differ";
    EXPECT_FALSE(prefs->CopyValue("missing", "missing-copy"));
    EXPECT_FALSE(prefs->HasKey("missing-copy"));
}

// A store whose table spans many pages, the last of which is then damaged: the player's
// document sits on the first page and can still be read.
std::filesystem::path MakeDamagedStore(const std::filesystem::path& folder, const std::string& document) {
    {
        // The block closes the store before the file is patched. Closing the last connection folds
        // SQLite's write-ahead log into the main file; a page still in the log could hide the
        // damage.
        auto prefs = engine::Prefs::Open(folder);
        prefs->SetString("GameData", document);
        prefs->SetInt("IsFirstTime", 0);
        // The 200 values alone take 60000 bytes, many pages of 4096. Their keys start with a
        // lower-case letter, which sorts after the capitals of 'GameData' and 'IsFirstTime', so
        // the filler comes behind both.
        for (int i = 0; i < 200; ++i) prefs->SetString("filler" + std::to_string(1000 + i), std::string(300, 'f'));
    }
    const auto file = folder / "prefs.sqlite";
    const auto size = std::filesystem::file_size(file);
    // Opening for both reading and writing keeps the existing contents; output alone would empty
    // the file.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // Start of the last page, with 4096 bytes to a page. Overwriting its first 64 bytes spoils the
    // page's header while the file keeps its size.
    bytes.seekp(static_cast<std::streamoff>(size - 4096));
    for (int i = 0; i < 64; ++i) bytes.put(static_cast<char>(0xA5));
    return file;
}

// Here the integrity check finds the damage. Unlike the broken files above, this one has its
// readable values copied into the fresh store.
TEST(PrefsDamagedStoreTest, IsSetAsideAndWhatCanBeReadIsCarriedOver) {
    TempFolder folder;
    const std::string document = R"({"coin":4200,"curLevelId":6})";
    const auto file = MakeDamagedStore(folder.Path(), document);
    const std::string damaged = ReadAll(file);

    engine::LogCapture log;
    auto prefs = engine::Prefs::Open(folder.Path());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "integrity check"));
    ASSERT_FALSE(prefs->SetAsideFile().empty());
    EXPECT_TRUE(ReadAll(prefs->SetAsideFile()) == damaged) << "the damaged file is kept byte for byte";
    EXPECT_EQ(prefs->GetString("GameData"), document);
    EXPECT_EQ(prefs->GetInt("IsFirstTime", 1), 0);
    EXPECT_TRUE(prefs->SetString("GameData", "{}"));

    auto reopened = engine::Prefs::Open(folder.Path());
    EXPECT_TRUE(reopened->SetAsideFile().empty()) << "the fresh store passes its check";
    EXPECT_EQ(reopened->GetString("GameData"), "{}");
}

}  // namespace
