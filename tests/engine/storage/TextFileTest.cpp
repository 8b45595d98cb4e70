/*
 * Checks which files engine::TextFile::Read accepts and how it refuses the rest. Each test gets a
 * temporary folder of its own, which the fixture removes afterwards. Outcome turns both a
 * successful read and an AssetError into one string, so accepted and refused files are compared in
 * the same way.
 */
#include "engine/storage/TextFile.h"

#include "engine/storage/AssetError.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>

namespace {

class TextFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brasswing-text-XXXXXX").string();
        m_dir = ::mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = m_dir / name;
        // The unnamed stream closes at the end of this statement, so the file is complete when its
        // path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // The problem reported for the file, or "read N bytes".
    static std::string Outcome(const std::filesystem::path& file, std::size_t maxBytes) {
        try {
            return "read " + std::to_string(engine::TextFile::Read(file, maxBytes).size()) + " bytes";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.File(), file.string());
            return error.Problem();
        }
    }

    std::filesystem::path m_dir;
};

TEST_F(TextFileTest, ReadsARegularFileWholeUpToItsCap) {
    // The 18 includes the literal's closing NUL: 9 bytes up to the newline, a NUL, 6 for 'binary',
    // one 0xff and the last NUL.
    const std::string text = std::string("line one\n\0binary\xff", 18);
    EXPECT_EQ(engine::TextFile::Read(Write("script.input", text), 18), text);
    // The cap is inclusive: 0 bytes pass a cap of 0 and 18 pass 18, while 19 are refused.
    EXPECT_EQ(Outcome(Write("empty.input", ""), 0), "read 0 bytes");
    EXPECT_EQ(Outcome(Write("big.input", std::string(19, 'x')), 18), "larger than the 18 bytes allowed");
}

// Each of these used to block, read as an empty file, or never end (/dev/zero grew the
// process until the kernel killed it).
TEST_F(TextFileTest, RefusesWhatIsNotARegularFile) {
    const auto fifo = m_dir / "pipe.input";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(m_dir / "folder.json");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"/dev/zero", "is a device, not a regular file"},
        {fifo, "is a pipe, not a regular file"},
        {m_dir / "folder.json", "is a folder, not a file"},
        {m_dir / "missing.json", "file not found"},
    };
    // With a cap of 1048576 bytes, /dev/zero must still be refused for its kind, not its size.
    for (const auto& [file, problem] : cases) EXPECT_EQ(Outcome(file, 1 << 20), problem) << file;
}

TEST_F(TextFileTest, FollowsALinkToARegularFile) {
    const auto target = Write("real.json", "{}");
    std::filesystem::create_symlink(target, m_dir / "link.json");
    EXPECT_EQ(engine::TextFile::Read(m_dir / "link.json", 16), "{}");
}

}  // namespace
