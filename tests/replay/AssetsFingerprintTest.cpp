/*
 * Fingerprints a small temporary assets folder, then applies one change at a time and expects a
 * different result, then the first result again once the change is undone. The cases share the one
 * folder, so an undo that fails to restore it would spoil the cases after it.
 */
#include "replay/AssetsFingerprint.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Corvane::Brasswing {
namespace {

// Creates missing parent folders first, since opening a stream does not. Truncating lets the same
// call put old content back, and binary mode keeps the bytes as given.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(AssetsFingerprint, AnyChangeToTheAssetsChangesIt) {
    test::TempFolder folder;
    const std::filesystem::path assets = folder.path() / "assets";
    Write(assets / "guns.json", "[1]");
    Write(assets / "waves" / "level_00.json", "{}");
    const std::string original = AssetsFingerprint::Of(assets);
    EXPECT_EQ(original.size(), 16u);
    EXPECT_EQ(AssetsFingerprint::Of(assets), original) << "the same folder, the same fingerprint";

    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"a byte changed", [&] { Write(assets / "guns.json", "[2]"); }, [&] { Write(assets / "guns.json", "[1]"); }},
        {"a file added", [&] { Write(assets / "extra.json", ""); },
         [&] { std::filesystem::remove(assets / "extra.json"); }},
        {"a file moved to another folder",
         [&] { std::filesystem::rename(assets / "waves" / "level_00.json", assets / "level_00.json"); },
         [&] { std::filesystem::rename(assets / "level_00.json", assets / "waves" / "level_00.json"); }},
    };
    // The added file is empty and the moved file keeps its bytes, so those two cases show that
    // relative paths count as well as contents.
    for (const Case& c : cases) {
        c.change();
        EXPECT_NE(AssetsFingerprint::Of(assets), original) << c.what;
        c.undo();
        EXPECT_EQ(AssetsFingerprint::Of(assets), original) << c.what << ", then undone";
    }
    EXPECT_THROW(AssetsFingerprint::Of(folder.path() / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace Corvane::Brasswing
