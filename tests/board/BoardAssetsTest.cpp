/*
 * Loads the board settings from the project's own asset folder and from small broken files written
 * to a temporary one. For the broken files, the error text must name the file, the field and the
 * reason.
 */
#include "board/BoardAssets.h"

#include "engine/storage/AssetError.h"
#include "tests/board/BoardTestKit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Corvane::Brasswing {
namespace {

TEST(BoardAssetsTest, TheProjectsPeriodIsRead) {
    EXPECT_FLOAT_EQ(BoardAssets::Load(test_kit::ProjectAssets() / BoardAssets::kFileName).autoSpawnTime, 5.0f);
}

TEST(BoardAssetsTest, ABrokenPeriodIsNamed) {
    // Zero lies inside the range [0, 3600], so it needs a message of its own, while -2 already
    // fails the range.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"autoSpawn": {"spawnTime": 0}})", "board.json: autoSpawn.spawnTime: must be above 0"},
        {R"({"autoSpawn": {"spawnTime": -2}})", "board.json: autoSpawn.spawnTime: value -2 out of range [0, 3600]"},
        {R"({"autoSpawn": {"spawnTime": "fast"}})", "board.json: autoSpawn.spawnTime: expected number, got string"},
        {R"({"autoSpawn": {}})", "board.json: autoSpawn.spawnTime: missing field"},
        {R"({})", "board.json: autoSpawn: missing field"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        std::ofstream(folder / BoardAssets::kFileName) << c.text;
        std::string message;
        try {
            BoardAssets::Load(folder / BoardAssets::kFileName);
        } catch (const engine::AssetError& error) {
            message = error.what();
            // Joining an empty name ends the folder with a separator, so the cut leaves a text
            // starting at "board.json".
            const std::string prefix = (folder / "").string();
            if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
        }
        EXPECT_EQ(message, c.message) << c.text;
    }
}

}  // namespace
}  // namespace Corvane::Brasswing
