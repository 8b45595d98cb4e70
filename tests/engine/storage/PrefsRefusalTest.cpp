// A store whose disk says no: full, read-only, or locked by another program. The player's
// last good document must survive each, the refusal is said once, and saving resumes by
// itself once the disk takes writes again.
#include "engine/storage/Prefs.h"

#include "engine/core/LogCapture.h"
#include "tests/support/FreshRuntime.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::string_view kDocument = engine::Prefs::DocumentKey;

// What another program would read from the store file at this moment.
std::string StoredDocument(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'GameData'", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

int LinesAt(const engine::LogCapture& capture, engine::LogLevel level, std::string_view text) {
    int count = 0;
    for (const auto& line : capture.Lines())
        if (line.level == level && line.text.find(text) != std::string::npos) ++count;
    return count;
}

class PrefsRefusalTest : public ::testing::Test {
protected:
    test::FreshRuntime runtime;
};

// A document too large for what is left on the disk: each save fails, the last good one is
// what every reader sees, and the refusal is logged once however many saves fail.
TEST_F(PrefsRefusalTest, AFullDiskKeepsTheLastDocumentAndSaysSoOnce) {
    test::SmallDisk disk(512);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Problem();
    const std::unique_ptr<engine::Prefs> store = engine::Prefs::Open(disk.Path());
    ASSERT_TRUE(store->SetString(kDocument, "good"));
    disk.FillUp();

    const std::string large(256 * 1024, 'x');
    engine::LogCapture capture;
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_FALSE(store->SetString(kDocument, large + std::to_string(attempt))) << "the disk is full";
    EXPECT_EQ(store->GetString(kDocument), "good");
    EXPECT_EQ(StoredDocument(store->File()), "good") << "another reader sees the last good document";
    EXPECT_EQ(LinesAt(capture, engine::LogLevel::Error, "Cannot store 'GameData'"), 1) << "five failed saves, one line";

    disk.MakeRoom();
    EXPECT_TRUE(store->SetString(kDocument, large)) << "saving resumes once there is room";
    EXPECT_EQ(StoredDocument(store->File()), large);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Storing works again"));

    disk.FillUp();
    EXPECT_FALSE(store->SetString(kDocument, large + large));
    EXPECT_EQ(LinesAt(capture, engine::LogLevel::Error, "Cannot store 'GameData'"), 2)
        << "a new run of failures is said again";
}

// A game started on a read-only copy of a store still shows the player's progress; its
// saves are refused, never taken into a store that forgets them at the end of the run.
TEST_F(PrefsRefusalTest, AStoreOpenedOnAReadOnlyFolderStillReadsTheDocument) {
    test::SmallDisk disk(512);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Problem();
    // Characters that mean something in a database address must stay part of the name.
    const std::string folderName = "progress ?mode=rwc#%20 here";
    const std::filesystem::path folder = disk.Path() / folderName;
    engine::Prefs::Open(folder)->SetString(kDocument, "good");
    const std::filesystem::path view = disk.ReadOnlyView();
    if (view.empty()) GTEST_SKIP() << "cannot make a read-only bind mount: " << std::strerror(errno);

    engine::LogCapture capture;
    const std::unique_ptr<engine::Prefs> store = engine::Prefs::Open(view / folderName);
    EXPECT_EQ(store->GetString(kDocument), "good") << "the player's progress is shown";
    EXPECT_FALSE(store->SetString(kDocument, "lost")) << "a save that cannot be kept is not reported as kept";
    EXPECT_FALSE(store->SetString(kDocument, "lost again"));
    EXPECT_EQ(LinesAt(capture, engine::LogLevel::Error, "cannot be saved"), 1);
    EXPECT_EQ(LinesAt(capture, engine::LogLevel::Error, "Cannot store"), 0) << "the opening said it already";
    EXPECT_EQ(StoredDocument(folder / engine::Prefs::FileName), "good");

    // A read-only folder with no store in it has nothing to show: the run keeps its
    // progress in memory, as before.
    std::filesystem::remove(folder / engine::Prefs::FileName);
    EXPECT_EQ(engine::Prefs::Open(view / folderName)->GetString(kDocument), "");
}

// Another program holds the store's write lock: saves wait a moment, then fail with one line;
// once the lock goes they succeed again.
TEST_F(PrefsRefusalTest, AStoreLockedByAnotherProgramRefusesThenResumes) {
    char pattern[] = "/tmp/brasswing-locked-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::unique_ptr<engine::Prefs> store = engine::Prefs::Open(folder);
    ASSERT_TRUE(store->SetString(kDocument, "good"));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store->File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture capture;
        EXPECT_FALSE(store->SetString(kDocument, "while locked 1"));
        EXPECT_FALSE(store->SetString(kDocument, "while locked 2"));
        EXPECT_EQ(LinesAt(capture, engine::LogLevel::Error, "Cannot store 'GameData'"), 1);
        // A second start of the game while the lock is held still reads the progress.
        EXPECT_EQ(engine::Prefs::Open(folder)->GetString(kDocument), "good");
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->SetString(kDocument, "after the lock"));
    EXPECT_EQ(StoredDocument(store->File()), "after the lock");
    std::filesystem::remove_all(folder);
}

}  // namespace
